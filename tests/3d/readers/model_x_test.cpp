// Text X meshes written in the test: how the first mesh is found, how
// numbers are read, faces fanned, and bad counts and numbers refused.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "3d/readers/model_x.h"
#include "corpus_files.h"

namespace {

// Passes short X texts to hvx3d_read_x and checks the geometry or the refusal. Two tables drive
// the bulk of it: FindMesh puts different openings before the same quad, so its cases differ only
// in how the mesh is announced, and RefuseMesh holds meshes with something wrong in them. The
// remaining tests cover number syntax, fanning and where the text ends. One of them changes the
// process-wide numeric locale and must restore it for the tests that follow.
bool read(const std::string& text, hvx3d_model* model) {
  return hvx3d_read_x(text.data(), text.size(), model);
}

// Starts just after the opening brace, which each case supplies. Its single four-cornered face
// fans into two triangles, hence the 6 indices expected in the table.
const std::string kQuad = "4;0,0,0;1,0,0;1,1,0;0,1,0;;\n1;4;0,1,2,3;;\n}";

struct FindCase {
  const char* name;
  std::string text;
  size_t indices;  // 0: the load fails
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as FindCase.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindMesh : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindMesh, ReadsTheFirstMeshDataObject) {
  hvx3d_model model;
  const FindCase& c = GetParam();
  // One number serves both checks: 0 means the read must fail and also leave no indices behind.
  EXPECT_EQ(read(c.text, &model), c.indices != 0);
  EXPECT_EQ(model.indices.size(), c.indices);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindMesh,
    ::testing::Values(
        FindCase{"brace_after_the_word", "Mesh{" + kQuad, 6},
        FindCase{"blank_lines_before_the_brace", "Mesh \r\n\t {" + kQuad, 6},
        FindCase{"named", "Mesh mesh_Box01 {" + kQuad, 6},
        FindCase{"template_skipped",
                 "template Mesh {\n<3D82AB44-62DA-11cf-AB39-0020AF71E433>\nDWORD nVertices;\n}\n"
                 "Mesh Body {" + kQuad, 6},
        FindCase{"template_over_lines", "template\n  Mesh\n{ <GUID> DWORD n; }\nMesh {" + kQuad, 6},
        FindCase{"longer_words_skipped",
                 "MeshNormals {1;0,0,1;;} _Mesh { 9; } XMesh { 9; } Mesh {" + kQuad, 6},
        FindCase{"reference_without_brace", "{ Mesh } Mesh {" + kQuad, 6},
        FindCase{"word_inside_the_name", "Mesh a-Mesh-b {" + kQuad, 6},
        FindCase{"after_a_name_without_brace", "Mesh x-Mesh-y; Mesh z {" + kQuad, 6},
        FindCase{"word_template_inside_a_name", "mytemplate Mesh {" + kQuad, 6},
        FindCase{"only_a_template", "template Mesh { <GUID> DWORD nVertices; }", 0},
        FindCase{"no_mesh", "Frame Root { }", 0},
        FindCase{"empty", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XNumbers, SkipSeparatorsAndLineComments) {
  hvx3d_model model;
  // Runs of commas, semicolons, blanks and comments count as one gap, so 4;;, is just the number
  // 4. The signs, the exponent and the missing leading zero are all accepted: -1.5e1 gives -15 and
  // .5 gives 0.5.
  ASSERT_TRUE(read("Mesh { // 4 vertices follow\n 4;;, // first\n-1.5e1, +2 ,.5;\t1;0;0;"
                   "1,1,0,0,1,0;;\n1; // one face\n3;0,1,2;;}",
                   &model));
  EXPECT_EQ(model.positions, (std::vector<float>{-15, 2, 0.5f, 1, 0, 0, 1, 1, 0, 0, 1, 0}));
  EXPECT_EQ(model.indices, (std::vector<uint32_t>{0, 1, 2}));
}

// Sets a locale whose decimal point is a comma: the suite's own on Linux,
// the system's on Windows.
bool set_comma_locale() {
#ifdef HALVEX_TEST_LOCALE_DIR
  // glibc looks for locales in this folder, so it has to be set before setlocale is called.
  setenv("LOCPATH", HALVEX_TEST_LOCALE_DIR, 1);
  const char* names[] = {"de_DE.UTF-8"};
#else
  const char* names[] = {"German_Germany.1252", "de-DE"};
#endif
  for (const char* name : names) {
    // setlocale gives null for a locale that is not installed. The decimal point is checked as
    // well, since the name alone does not prove a comma.
    if (std::setlocale(LC_NUMERIC, name) && std::localeconv()->decimal_point[0] == ',')
      return true;
  }
  return false;
}

TEST(XNumbers, ReadTheSameInADecimalCommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const bool comma = set_comma_locale();
  hvx3d_model model;
  const bool ok = read("Mesh {3; 0.5,0.25,0; 1,0,0; 0,1,0;; 1; 3;0,1,2;;}", &model);
  // Restored before the first assertion: a failing ASSERT leaves the test at once and would leave
  // the comma locale to the tests after it.
  std::setlocale(LC_NUMERIC, saved.c_str());
#ifdef HALVEX_TEST_LOCALE_DIR
  ASSERT_TRUE(comma);
#endif
  ASSERT_TRUE(ok);
  // A conversion that follows the locale would stop at the point in 0.5 and give 0.
  EXPECT_EQ(model.positions[0], 0.5f);
  EXPECT_EQ(model.positions[1], 0.25f);
  // Skipped only after the values are checked, so the read is still tested in the ordinary locale.
  if (!comma) GTEST_SKIP() << "no decimal-comma locale on this system";
}

TEST(XFaces, FanIntoTrianglesDroppingThoseOutsideTheMesh) {
  hvx3d_model model;
  ASSERT_TRUE(read("Mesh {5;0,0,0;1,0,0;1,1,0;0,1,0;0,2,0;;\n"
                   "3; 5;0,1,2,3,4;, 4;0,1,7,2;, 3;3,-1,2;;}",
                   &model));
  // The first face fans from its first corner: 0 1 2, 0 2 3, 0 3 4. In the second both triangles,
  // 0 1 7 and 0 7 2, use the missing vertex 7, and the third has -1. Losing them does not fail the
  // read.
  EXPECT_EQ(model.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
}

struct RefuseCase {
  const char* name;
  const char* text;
};

void PrintTo(const RefuseCase& c, std::ostream* os) { *os << c.name; }

class RefuseMesh : public ::testing::TestWithParam<RefuseCase> {};

TEST_P(RefuseMesh, FailsLeavingNoGeometry) {
  hvx3d_model model;
  EXPECT_FALSE(read(GetParam().text, &model));
  // Several cases go wrong after good vertices, so this shows that a failed read does not leave a
  // half-filled model.
  EXPECT_TRUE(model.positions.empty() && model.colours.empty() && model.indices.empty());
}

// A whole vertex number outside the mesh merely drops its triangle, but 1.5, nan or a word in its
// place fails the whole read. no_triangle_kept shows that dropping the last triangle is a failure
// too. In the last case the good second mesh is not tried once the first has failed.
INSTANTIATE_TEST_SUITE_P(
    Table, RefuseMesh,
    ::testing::Values(
        RefuseCase{"no_vertices", "Mesh {0;; 1; 3;0,1,2;;}"},
        RefuseCase{"too_many_vertices", "Mesh {500001; 0,0,0;;}"},
        RefuseCase{"fractional_vertex_count", "Mesh {2.5; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,1,2;;}"},
        RefuseCase{"nan_vertex_count", "Mesh {nan; 0,0,0;;}"},
        RefuseCase{"infinite_coordinate", "Mesh {3; 0,0,inf; 1,0,0; 0,1,0;; 1; 3;0,1,2;;}"},
        RefuseCase{"nan_coordinate", "Mesh {3; 0,0,nan; 1,0,0; 0,1,0;; 1; 3;0,1,2;;}"},
        RefuseCase{"too_few_vertices_written", "Mesh {3; 0,0,0; 1,0,0;; 1; 3;0,1,2;;}"},
        RefuseCase{"no_faces", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 0;;}"},
        RefuseCase{"too_many_faces", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1000001; 3;0,1,2;;}"},
        RefuseCase{"two_corners", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 2;0,1;;}"},
        RefuseCase{"sixty_five_corners", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 65;0,1,2;;}"},
        RefuseCase{"fractional_vertex_number", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,1.5,2;;}"},
        RefuseCase{"nan_vertex_number", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,nan,2;;}"},
        RefuseCase{"a_word_for_a_number", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,one,2;;}"},
        RefuseCase{"faces_cut_short", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 2; 3;0,1,2;;}"},
        RefuseCase{"no_triangle_kept", "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,1,3;;}"},
        RefuseCase{"first_mesh_bad_second_good",
                   "Mesh {0;;} Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,1,2;;}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XText, EndsAtItsSizeOrItsFirstNul) {
  // Stops right after the last vertex number, so closing semicolons and the brace are not
  // required. With one byte less the face lacks its third corner.
  const std::string text = "Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1; 3;0,1,2";
  hvx3d_model model;
  ASSERT_TRUE(hvx3d_read_x(text.data(), text.size(), &model));
  EXPECT_EQ(model.indices.size(), 3u);
  EXPECT_FALSE(hvx3d_read_x(text.data(), text.size() - 1, &model));  // vertex 2 cut off
  EXPECT_FALSE(hvx3d_read_x(nullptr, 5, &model));
  // The length is given because a string built from the literal alone would stop at the zero byte.
  // The face count before the zero is read, but the face behind it is not.
  const std::string with_nul("Mesh {3; 0,0,0; 1,0,0; 0,1,0;; 1;\0 3;0,1,2;;}", 45);
  EXPECT_FALSE(hvx3d_read_x(with_nul.data(), with_nul.size(), &model));
}

// "-Mesh" over and over: every word is a mesh name without a brace. The scan
// for the mesh must stay linear in the file's length for this to end.
TEST(XText, NamesWithoutBracesOverAWholeFileAreRefused) {
  const std::vector<uint8_t> bytes =
      hvxtest::file_bytes(std::string(HALVEX_READER_FIXTURES) + "/fuzz/model_x_fuzz/dash_mesh_100k.x");
  ASSERT_EQ(bytes.size(), 100000u);
  std::string text(bytes.begin(), bytes.end());
  for (int copy = 0; copy < 6; ++copy) text += text;  // 6.4 MB
  hvx3d_model model;
  EXPECT_FALSE(hvx3d_read_x(text.data(), text.size(), &model));
}

}  // namespace
