// 3DS chunk files made in the test, in the short layout (lengths count the
// bytes after the header) and the format's own (lengths count the chunk),
// and the park shown when nothing can be read.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "3d/readers/model_3ds.h"
#include "3d/content/model_park.h"

namespace {

using bytes = std::vector<uint8_t>;

// Builds 3DS files as byte vectors, hands them to hvx3d_read_3ds and compares the positions,
// indices and bounds that come back. The list bodies (vertices, faces) are made first and chunk
// wraps them in headers, innermost first, because a header must state the size of what it holds.
// Numbers go in low byte first. The Short3ds tests use bare lists or triangle objects, while the
// Full3ds tests nest named objects inside an editor and a main chunk. The Park test reads no file
// and checks the built-in scene number by number.
void put16(bytes* out, uint32_t v) { out->insert(out->end(), {uint8_t(v), uint8_t(v >> 8)}); }

void put32(bytes* out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

enum class Layout { kShort, kFull };

// The header is a 2-byte id and a 4-byte length. The two layouts differ in that length alone: a
// list of three vertices has a body of 2 + 36 = 38 bytes, written as 38 in the short layout and as
// 44 in the full one.
bytes chunk(Layout layout, uint16_t id, std::initializer_list<bytes> parts) {
  bytes body;
  for (const bytes& p : parts) body.insert(body.end(), p.begin(), p.end());
  bytes out;
  put16(&out, id);
  put32(&out, static_cast<uint32_t>(body.size() + (layout == Layout::kFull ? 6 : 0)));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

bytes vertex_body(std::initializer_list<float> xyz) {
  bytes out;
  // The count comes from whole triples, so the list given must be a multiple of three long or the
  // count and the data disagree.
  put16(&out, static_cast<uint32_t>(xyz.size() / 3));
  for (float v : xyz) {
    uint32_t bits;
    // Copies the float's bit pattern into an integer, so put32 can write it byte by byte without a
    // pointer cast between unrelated types.
    std::memcpy(&bits, &v, 4);
    put32(&out, bits);
  }
  return out;
}

bytes face_body(std::initializer_list<uint16_t> corners) {
  bytes out;
  put16(&out, static_cast<uint32_t>(corners.size() / 3));
  int i = 0;
  for (uint16_t c : corners) {
    put16(&out, c);
    // A face record is four 16-bit values, three corners and the flags, so one face makes a body
    // of 2 + 8 = 10 bytes.
    if (++i % 3 == 0) put16(&out, 7);  // face flags
  }
  return out;
}

const bytes kTriangleVertices = vertex_body({0, 0, 0, 1, 0, 0, 0, 2, 3});
const bytes kOneFace = face_body({0, 1, 2});

// Two chunks side by side with no parent: 6 + 38 bytes of vertices, then 6 + 10 of faces, 60 bytes
// in all.
bytes short_triangle() {
  bytes out = chunk(Layout::kShort, 0x4110, {kTriangleVertices});
  const bytes faces = chunk(Layout::kShort, 0x4120, {kOneFace});
  out.insert(out.end(), faces.begin(), faces.end());
  return out;
}

// Main, editor, named object and triangle object around the given parts.
bytes full_file(std::initializer_list<bytes> objects) {
  bytes editor_body;
  for (const bytes& o : objects) editor_body.insert(editor_body.end(), o.begin(), o.end());
  // The main chunk is the whole file, so its length equals the file size. The reader picks the
  // full layout by that match.
  return chunk(Layout::kFull, 0x4D4D, {chunk(Layout::kFull, 0x3D3D, {editor_body})});
}

bytes named_object(const char* name, std::initializer_list<bytes> parts) {
  // The + 1 keeps the terminating zero, which marks where the name ends and the triangle object's
  // header begins.
  bytes body(name, name + std::strlen(name) + 1);
  return chunk(Layout::kFull, 0x4000, {body, chunk(Layout::kFull, 0x4100, parts)});
}

bool read(const bytes& file, hvx3d_model* model) {
  return hvx3d_read_3ds(file.data(), file.size(), model);
}

TEST(Park, HoldsTheGroundAndSixBoxesInTheirShades) {
  hvx3d_model park;
  hvx3d_build_park(&park);
  // The ground takes 6 vertices and each of the six boxes 18, three faces of two triangles: 6 + 6
  // * 18 = 114.
  EXPECT_EQ(hvx3d_model_vertex_count(park), 114u);
  ASSERT_EQ(park.indices.size(), 114u);
  // Triangles share no vertices, so the indices simply count up.
  for (uint32_t i = 0; i < 114; ++i) ASSERT_EQ(park.indices[i], i);
  EXPECT_EQ(std::vector<float>(park.min, park.min + 3), (std::vector<float>{-25, 0, -25}));
  EXPECT_EQ(std::vector<float>(park.max, park.max + 3), (std::vector<float>{25, 6, 25}));
  const auto colour = [&](size_t vertex) {
    return std::vector<float>(park.colours.begin() + 3 * vertex,
                              park.colours.begin() + 3 * vertex + 3);
  };
  EXPECT_EQ(colour(0), (std::vector<float>{0.15f, 0.45f, 0.12f}));
  // The path's top, bottom and front faces, 6 vertices each, after the ground.
  EXPECT_EQ(colour(6), (std::vector<float>{0.35f, 0.32f, 0.25f}));
  // Bottom faces are darkened to 0.7 of the box colour and front faces to 0.85. The comparison is
  // exact, so the products are written as float expressions and not as rounded decimals.
  EXPECT_EQ(colour(12), (std::vector<float>{0.35f * 0.7f, 0.32f * 0.7f, 0.25f * 0.7f}));
  EXPECT_EQ(colour(18), (std::vector<float>{0.35f * 0.85f, 0.32f * 0.85f, 0.25f * 0.85f}));
  // The first top triangle of the last post (6, 3, -12), half sizes 0.45, 3, 0.45.
  const size_t post = 6 + 4 * 18;
  // Vertex 78 starts the fifth box. Its corner is (6 - 0.45, 3 + 3, -12 - 0.45).
  EXPECT_EQ(std::vector<float>(park.positions.begin() + 3 * post,
                               park.positions.begin() + 3 * post + 3),
            (std::vector<float>{5.55f, 6, -12.45f}));
}

TEST(Short3ds, ListsAloneOrInATriangleObjectGiveOneTriangle) {
  for (bool wrapped : {false, true}) {
    SCOPED_TRACE(wrapped ? "in a triangle object" : "alone");
    const bytes file = wrapped ? chunk(Layout::kShort, 0x4100, {short_triangle()}) : short_triangle();
    hvx3d_model model;
    ASSERT_TRUE(read(file, &model));
    EXPECT_EQ(model.positions, (std::vector<float>{0, 0, 0, 1, 0, 0, 0, 2, 3}));
    EXPECT_EQ(model.indices, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(model.max[2], 3);
  }
}

TEST(Short3ds, ListsInsideAnyOtherChunkAreSkipped) {
  hvx3d_model model;
  // The length here is 60 while the file has 66 bytes, so this main chunk does not select the full
  // layout. The short reader steps over the id without looking inside.
  EXPECT_FALSE(read(chunk(Layout::kShort, 0x4D4D, {short_triangle()}), &model));
  EXPECT_TRUE(model.positions.empty());
}

TEST(Short3ds, LaterListsReplaceEarlierOnesAndFaceNumbersAreKeptUnchecked) {
  bytes file = short_triangle();
  // Four vertices take the place of three, and the minimum of 5 shows that the bounds forget the
  // earlier list too. Face number 7 is beyond the four vertices but is kept, unlike in the full
  // layout, so a caller must not assume that short-layout indices are in range.
  const bytes more = chunk(Layout::kShort, 0x4110, {vertex_body({5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8})});
  const bytes faces = chunk(Layout::kShort, 0x4120, {face_body({0, 1, 7})});
  file.insert(file.end(), more.begin(), more.end());
  file.insert(file.end(), faces.begin(), faces.end());
  hvx3d_model model;
  ASSERT_TRUE(read(file, &model));
  EXPECT_EQ(hvx3d_model_vertex_count(model), 4u);
  EXPECT_EQ(model.indices, (std::vector<uint32_t>{0, 1, 7}));
  EXPECT_EQ(model.min[0], 5);
}

TEST(Short3ds, AChunkLongerThanTheRestStopsTheReadKeepingWhatWasRead) {
  bytes file = short_triangle();
  const bytes replacement = chunk(Layout::kShort, 0x4110, {vertex_body({9, 9, 9})});
  // Leaves off the last byte: the header promises 14 bytes and 13 follow. The replacement is not
  // applied even in part, so the first x stays 0 and does not become 9.
  file.insert(file.end(), replacement.begin(), replacement.end() - 1);
  hvx3d_model model;
  ASSERT_TRUE(read(file, &model));
  EXPECT_EQ(model.positions[0], 0);
}

TEST(Short3ds, ListsShortOfTheirRecordsAreIgnored) {
  bytes vertices = vertex_body({0, 0, 0, 1, 0, 0, 0, 2, 3});
  // Four vertices need 2 + 48 = 50 bytes but the body has 38. The whole list is dropped, not just
  // the fourth vertex, and faces without vertices make the read fail.
  vertices[0] = 4;  // claims a fourth vertex
  bytes file = chunk(Layout::kShort, 0x4110, {vertices});
  const bytes faces = chunk(Layout::kShort, 0x4120, {kOneFace});
  file.insert(file.end(), faces.begin(), faces.end());
  hvx3d_model model;
  EXPECT_FALSE(read(file, &model));
}

TEST(Short3ds, TriangleObjectsNestUpToSixteenDeep) {
  for (int depth : {16, 17}) {
    SCOPED_TRACE(depth);
    bytes file = short_triangle();
    // Each pass adds one more triangle object around the file. Sixteen wrappers are still opened;
    // with seventeen the lists are out of reach and the read fails.
    for (int i = 0; i < depth; ++i) file = chunk(Layout::kShort, 0x4100, {file});
    hvx3d_model model;
    EXPECT_EQ(read(file, &model), depth == 16);
  }
}

TEST(Full3ds, EveryObjectLoadsWithItsFacesMovedPastEarlierVertices) {
  const bytes file = full_file({
      named_object("first", {chunk(Layout::kFull, 0x4110, {kTriangleVertices}),
                             chunk(Layout::kFull, 0x4120, {kOneFace})}),
      // Faces ahead of their vertices; a face naming vertex 3 of 3 is dropped.
      named_object("second", {chunk(Layout::kFull, 0x4120, {face_body({2, 1, 0, 0, 1, 3})}),
                              chunk(Layout::kFull, 0x4110, {vertex_body({0, 0, -1, 1, 0, -1, 0, 1, -1})})}),
  });
  hvx3d_model model;
  ASSERT_TRUE(read(file, &model));
  EXPECT_EQ(hvx3d_model_vertex_count(model), 6u);
  // The first object holds vertices 0 to 2, so the second one's face 2, 1, 0 becomes 5, 4, 3. Face
  // 0, 1, 3 would have become 3, 4, 6, past the six vertices. As faces may come before vertices,
  // the check has to wait until the object's vertex count is known.
  EXPECT_EQ(model.indices, (std::vector<uint32_t>{0, 1, 2, 5, 4, 3}));
  EXPECT_EQ(model.min[2], -1);
  EXPECT_EQ(model.max[2], 3);
}

TEST(Full3ds, ObjectsWithoutANameEndOrWithoutFacesAddNothing) {
  // No zero follows the two letters, so the name runs to the end of the chunk and there is no
  // place where children could start.
  bytes unnamed = chunk(Layout::kFull, 0x4000, {bytes{'a', 'b'}});
  const bytes file = full_file({
      unnamed,
      named_object("bare", {chunk(Layout::kFull, 0x4110, {kTriangleVertices})}),
      named_object("whole", {chunk(Layout::kFull, 0x4110, {kTriangleVertices}),
                             chunk(Layout::kFull, 0x4120, {kOneFace})}),
  });
  hvx3d_model model;
  ASSERT_TRUE(read(file, &model));
  // The bare object's vertices stay; the faces of the whole one follow them.
  EXPECT_EQ(model.indices, (std::vector<uint32_t>{3, 4, 5}));
}

TEST(Full3ds, ALengthBelowTheHeaderEndsItsSequence) {
  // A full length includes its own 6-byte header, so 0 and 5 are impossible. Stepping by 0 would
  // leave a reader at the same chunk for ever. The lists read before the broken chunk are kept.
  for (uint32_t length : {0u, 5u}) {
    SCOPED_TRACE(length);
    bytes broken;
    put16(&broken, 0x4110);
    put32(&broken, length);
    const bytes file = full_file({
        named_object("one", {chunk(Layout::kFull, 0x4110, {kTriangleVertices}),
                             chunk(Layout::kFull, 0x4120, {kOneFace}), broken}),
    });
    hvx3d_model model;
    ASSERT_TRUE(read(file, &model));
    EXPECT_EQ(model.indices.size(), 3u);
  }
}

TEST(Full3ds, AMainChunkLengthOtherThanTheFileSizeReadsTheShortLayout) {
  bytes file = full_file({named_object("one", {chunk(Layout::kFull, 0x4110, {kTriangleVertices}),
                                                chunk(Layout::kFull, 0x4120, {kOneFace})})});
  // One extra byte makes the file longer than the main chunk says. Taken as a short length, n then
  // runs past the n - 5 bytes after the header, so nothing is read.
  file.push_back(0);
  hvx3d_model model;
  EXPECT_FALSE(read(file, &model));
}

}  // namespace
