// Paths naming a FIFO without a writer, a device or a folder, given to every
// entry point that opens a file by name: each answers at once with what it
// answers for a file it cannot read, and writes nothing unasked. On Linux
// each case runs in a child with a deadline, so that a hang fails the case
// instead of the suite.
#include <gtest/gtest.h>
#include <halvex.h>

#include <filesystem>
#include <functional>
#include <string>

#include "stderr_capture.h"
#include "temp_folder.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/child_process.h"
#endif

namespace {

constexpr unsigned kDeadlineSeconds = 20;

// A special file with the extension given, made in the folder; "" when it
// cannot be made.
using Maker = std::function<std::string(const hvxtest::TempFolder&, const std::string&)>;

struct Special {
  const char* name;
  Maker make;
};

std::string make_folder(const hvxtest::TempFolder& temp, const std::string& extension) {
  const std::string path = temp.file("folder" + extension);
  return std::filesystem::create_directory(path) ? path : "";
}

#ifdef _WIN32
const Special kSpecials[] = {
    {"folder", make_folder},
    {"nul_device", [](const hvxtest::TempFolder&, const std::string&) { return std::string("NUL"); }},
};
#else
const Special kSpecials[] = {
    {"folder", make_folder},
    {"fifo",
     [](const hvxtest::TempFolder& temp, const std::string& extension) {
       const std::string path = temp.file("fifo" + extension);
       return mkfifo(path.c_str(), 0600) == 0 ? path : "";
     }},
    {"endless_device",
     [](const hvxtest::TempFolder& temp, const std::string& extension) {
       const std::string path = temp.file("zero" + extension);
       return symlink("/dev/zero", path.c_str()) == 0 ? path : "";
     }},
};
#endif

struct Opener {
  const char* name;
  const char* extension;
  bool reports;  // writes the documented "cannot open" line
  std::function<bool(const hvxtest::TempFolder&, const char* path)> neutral;
};

bool file_refused(const char* path, const char* mode) {
  void* file = &file;
  return hvx_openfile(&file, path, mode) == -1 && file == &file;
}

int32_t park_vertices() {
  int32_t mesh = 0;
  return C3DMesh_Load3DS(&mesh, nullptr, "no such model.3ds", 0) == 0
             ? C3DMesh_GetVertexCount(&mesh)
             : -1;
}

// A 2 x 2 height map of 24-bit pixels, rows padded to four bytes.
std::string small_height_map() {
  std::string bmp(54 + 16, '\0');
  const auto put32 = [&bmp](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bmp[at + i] = static_cast<char>(value >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, 2);
  bmp[26] = 1;
  bmp[28] = 24;
  return bmp;
}

const Opener kOpeners[] = {
    {"openfile_read", ".txt", true, [](auto&, const char* p) { return file_refused(p, "r"); }},
    {"openfile_read_write", ".txt", true,
     [](auto&, const char* p) { return file_refused(p, "r+"); }},
    {"openfile_write_read", ".txt", true,
     [](auto&, const char* p) { return file_refused(p, "w+"); }},
    {"load_sprite", ".bmp", false,
     [](auto&, const char* p) { return LoadSprite(p, 16, 16, 1) == nullptr; }},
    {"map_sheet", ".bmp", false,
     [](auto&, const char* p) {
       int32_t width = -1, height = -1;
       return hvx_2d_map_sheet_load(p, &width, &height) == nullptr && width == 0 && height == 0;
     }},
    {"mesh_3ds_is_the_park", ".3ds", false,
     [](auto&, const char* p) {
       int32_t mesh = 0;
       const int32_t park = park_vertices();
       return park > 0 && C3DMesh_Load3DS(&mesh, nullptr, p, 0) == 0 &&
              C3DMesh_GetVertexCount(&mesh) == park;
     }},
    {"mesh_x", ".x", false,
     [](auto&, const char* p) {
       int32_t mesh = 0;
       return C3DMesh_LoadSkinnedX(&mesh, nullptr, p) == -1 && mesh == 0;
     }},
    {"landscape_height_map", ".bmp", false,
     [](auto&, const char* p) {
       int32_t land = 0;
       return C3DLandscape_Load(&land, nullptr, p, 0, nullptr, 1, 1, 1) == -1 && land == 0;
     }},
    {"landscape_colour_map_is_left_out", ".bmp", false,
     [](const hvxtest::TempFolder& temp, const char* p) {
       const std::string heights = temp.file("heights.bmp");
       hvxtest::write_bytes(heights, small_height_map());
       int32_t land = 0;
       return C3DLandscape_Load(&land, nullptr, heights.c_str(), 0, p, 1, 1, 1) == 0 &&
              C3DMesh_GetVertexCount(&land) == 4;
     }},
    {"texture_file", ".tga", false,
     [](auto&, const char* p) {
       uint32_t name = 7;
       int32_t width = 7, height = 7;
       return hvx3d_tex_upload_file(p, &name, &width, &height) == -1 && name == 0 &&
              width == 0 && height == 0;
     }},
};

struct Case {
  Opener opener;
  Special special;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.opener.name << "_" << c.special.name; }

struct Outcome {
  bool finished, neutral;
  std::string err;
};

Outcome run(const Opener& opener, const hvxtest::TempFolder& temp, const std::string& path) {
#ifdef _WIN32
  hvxtest::StderrCapture capture;
  const bool neutral = opener.neutral(temp, path.c_str());
  return {true, neutral, capture.text()};
#else
  const hvxtest::ChildResult child = hvxtest::run_in_child([&] {
    alarm(kDeadlineSeconds);
    return opener.neutral(temp, path.c_str()) ? 0 : 1;
  });
  return {child.exit_status >= 0, child.exit_status == 0, child.err};
#endif
}

class SpecialFile : public ::testing::TestWithParam<Case> {};

TEST_P(SpecialFile, IsAnsweredAtOnceAsAFileThatCannotBeRead) {
  const Case& c = GetParam();
  hvxtest::TempFolder temp;
  const std::string path = c.special.make(temp, c.opener.extension);
  ASSERT_FALSE(path.empty()) << "cannot make the " << c.special.name;
  const Outcome outcome = run(c.opener, temp, path);
  ASSERT_TRUE(outcome.finished) << "still waiting after " << kDeadlineSeconds << " s";
  EXPECT_TRUE(outcome.neutral);
  if (c.opener.reports) {
    std::string shown = path;
    for (char& c : shown) c = c == '\\' ? '/' : c;
    const std::string line = "hvx_openfile: cannot open '" + shown + "' (";
    EXPECT_EQ(outcome.err.rfind(line, 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  } else {
    EXPECT_EQ(outcome.err, "");
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Opener& opener : kOpeners) {
    for (const Special& special : kSpecials) cases.push_back({opener, special});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialFile, ::testing::ValuesIn(all_cases()),
                         [](const auto& info) {
                           return std::string(info.param.opener.name) + "_" +
                                  info.param.special.name;
                         });

#ifndef _WIN32
// A write-only open of a FIFO nobody reads fails at once (no reader can
// come); with a reader it is the reader's pipe.
TEST(SpecialFileWrite, AFifoWithoutReaderIsRefusedAndWithOneIsWritten) {
  hvxtest::TempFolder temp;
  const std::string path = temp.file("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const hvxtest::ChildResult lonely = hvxtest::run_in_child([&] {
    alarm(kDeadlineSeconds);
    return file_refused(path.c_str(), "w") ? 0 : 1;
  });
  EXPECT_EQ(lonely.exit_status, 0);
  EXPECT_EQ(lonely.err.rfind("hvx_openfile: cannot open '" + path + "' (", 0), 0u) << lonely.err;
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  void* file = nullptr;
  ASSERT_EQ(hvx_openfile(&file, path.c_str(), "w"), 0);
  __write(file, "record", 6);
  hvx_closefile(file);
  char got[8] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 6);
  EXPECT_STREQ(got, "record");
  close(reader);
}
#endif

}  // namespace
