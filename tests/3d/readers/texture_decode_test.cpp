// DDS and TGA images written in the test: DXT1 palettes and edge blocks,
// 32-bit alpha, size limits and the TGA row order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "3d/readers/texture_dds.h"
#include "3d/readers/texture_tga.h"

namespace {

using bytes = std::vector<uint8_t>;

// Builds DDS and TGA files byte by byte, decodes them and compares single pixels as red, green,
// blue and alpha. The header makers fill in the fields a test cares about, the test appends pixel
// data, and image receives the result and frees it. Refusal tests rely on image starting with a
// width of -1, which a refused file must leave alone. The colour and block functions of DXT1 are
// also called directly, to check rounding and stray writes.
void put32(bytes* out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) (*out)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

constexpr uint32_t kFourCcFlag = 0x4, kRgbFlag = 0x40, kAlphaFlag = 0x1;

bytes dds_header(uint32_t width, uint32_t height, uint32_t flags, const char* code,
                 uint32_t bit_count) {
  // The header is the 4-byte signature and 124 bytes of fields, with height stored before width.
  // Fields not set here stay zero, and the decoding tests show that the reader does without them.
  bytes out(128, 0);
  std::memcpy(out.data(), "DDS ", 4);
  put32(&out, 12, height);
  put32(&out, 16, width);
  put32(&out, 80, flags);
  // Exactly four bytes are copied, so code must have that many. Callers without a code therefore
  // pass four written-out zeros.
  std::memcpy(out.data() + 84, code, 4);
  put32(&out, 88, bit_count);
  return out;
}

bytes dxt1_block(uint16_t c0, uint16_t c1, uint32_t bits) {
  return {uint8_t(c0), uint8_t(c0 >> 8), uint8_t(c1), uint8_t(c1 >> 8),
          uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
}

// Indices for the 16 pixels of a block, row by row.
uint32_t block_bits(std::initializer_list<int> indices) {
  uint32_t bits = 0;
  int at = 0;
  // Each index takes two bits, the first pixel lowest: {0, 1, 2, 3} gives 0 + 4 + 32 + 192 = 0xE4.
  // Pixels not listed get index 0, and more than 16 would shift past the 32 bits.
  for (int i : indices) bits |= static_cast<uint32_t>(i) << (2 * at++);
  return bits;
}

// Owns the pixels. It must not be copied, as both copies would free the same block, and it should
// take one load only, since a second would overwrite the pointer without freeing it.
struct image {
  uint8_t* rgba = nullptr;
  int32_t width = -1, height = -1;
  ~image() { std::free(rgba); }
  std::vector<int> pixel(int x, int y) const {
    // Rows are packed with no padding, the top row first, 4 bytes a pixel.
    const uint8_t* at = rgba + 4 * (static_cast<size_t>(y) * width + x);
    return {at[0], at[1], at[2], at[3]};
  }
};

void load_dds(const bytes& file, image* out) {
  out->rgba = hvx3d_load_dds_rgba(file.data(), file.size(), &out->width, &out->height);
}

TEST(Color565, WidensByScalingNotByBitReplication) {
  uint8_t rgb[3];
  color565_to_rgb(0x8000, rgb);  // red 16 of 31: 131, replication would give 132
  EXPECT_EQ(rgb[0], 131);
  color565_to_rgb(0xFFFF, rgb);
  EXPECT_EQ(std::vector<int>(rgb, rgb + 3), (std::vector<int>{255, 255, 255}));
  color565_to_rgb(0x07E0 & (33 << 5), rgb);  // green 33 of 63
  // 33 * 255 / 63 is 133 in whole numbers; repeating the high bits would give 134, so green tells
  // the two methods apart as well.
  EXPECT_EQ(rgb[1], 33 * 255 / 63);
}

TEST(Dxt1, FourColourPaletteWhenC0IsAboveC1) {
  bytes file = dds_header(4, 4, kFourCcFlag, "DXT1", 0);
  // Red, 0xF800, is the larger number, which selects four opaque colours. Index 2 is two parts c0
  // to one part c1, 510 / 3 = 170 red and 85 blue, and index 3 is the reverse.
  const bytes block = dxt1_block(0xF800, 0x001F, block_bits({0, 1, 2, 3}));
  file.insert(file.end(), block.begin(), block.end());
  image img;
  load_dds(file, &img);
  ASSERT_NE(img.rgba, nullptr);
  EXPECT_EQ(img.pixel(0, 0), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(img.pixel(1, 0), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(img.pixel(2, 0), (std::vector<int>{170, 0, 85, 255}));
  EXPECT_EQ(img.pixel(3, 0), (std::vector<int>{85, 0, 170, 255}));
  EXPECT_EQ(img.pixel(3, 3), (std::vector<int>{255, 0, 0, 255}));
}

TEST(Dxt1, EqualColoursUseThreeColoursAndTransparentBlack) {
  bytes file = dds_header(4, 4, kFourCcFlag, "DXT1", 0);
  // Equal is not above, so the three-colour palette applies: index 2 is the average, again 131,
  // and index 3 has alpha 0.
  const bytes block = dxt1_block(0x8000, 0x8000, block_bits({0, 1, 2, 3}));
  file.insert(file.end(), block.begin(), block.end());
  image img;
  load_dds(file, &img);
  ASSERT_NE(img.rgba, nullptr);
  EXPECT_EQ(img.pixel(2, 0), (std::vector<int>{131, 0, 0, 255}));
  EXPECT_EQ(img.pixel(3, 0), (std::vector<int>{0, 0, 0, 0}));
}

// 5 x 3 pixels: two blocks in a row; the right one covers one column.
TEST(Dxt1, EdgeBlocksWriteOnlyThePixelsInsideTheImage) {
  bytes file = dds_header(5, 3, kFourCcFlag, "DXT1", 0);
  // All indices are 0, so each block shows its own c0, whichever palette the order of its colours
  // selects. Blue therefore appears in column 4 alone.
  const bytes left = dxt1_block(0xF800, 0x001F, 0), right = dxt1_block(0x001F, 0xF800, 0);
  file.insert(file.end(), left.begin(), left.end());
  file.insert(file.end(), right.begin(), right.end());
  image img;
  load_dds(file, &img);
  ASSERT_NE(img.rgba, nullptr);
  EXPECT_EQ(img.width, 5);
  EXPECT_EQ(img.height, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(img.pixel(x, y)[2], x == 4 ? 255 : 0) << x << ", " << y;
    }
  }
  // The two blocks need 16 bytes. With 15 the file is refused as a whole and no partial image is
  // returned.
  file.pop_back();
  image short_file;
  load_dds(file, &short_file);
  EXPECT_EQ(short_file.rgba, nullptr);

  // Straight into a block of exactly 5 x 3 pixels with guards around it.
  std::vector<uint8_t> guarded(4 * 15 + 8, 0xEE);
  // The block is placed at x 4, y 0 of the 5 x 3 image, so one column of three rows lies inside.
  // The image occupies bytes 4 to 63; bytes 3 and 64 are the guards nearest to it.
  dxt1_decode_block(right.data(), guarded.data() + 4, 5, 3, 4, 0);
  EXPECT_EQ(guarded[3], 0xEE);
  EXPECT_EQ(guarded[4 + 60], 0xEE);
  int written = 0;
  // Looks at the red byte of each pixel. Blue writes 0 there, which differs from the 0xEE fill.
  for (size_t at = 4; at < 64; at += 4) written += guarded[at] != 0xEE;
  EXPECT_EQ(written, 3);
}

TEST(Dds32, TakesAlphaOnlyWithTheAlphaBit) {
  for (uint32_t flags : {kRgbFlag, kRgbFlag | kAlphaFlag}) {
    SCOPED_TRACE(flags);
    bytes file = dds_header(2, 1, flags, "\0\0\0\0", 32);
    // Stored as blue, green, red, alpha, so 10, 20, 30 comes out as 30, 20, 10. The second pixel's
    // stored alpha of 0 becomes 255 when the flag is missing, which shows that the byte is then
    // ignored.
    file.insert(file.end(), {10, 20, 30, 40, 50, 60, 70, 0});
    image img;
    load_dds(file, &img);
    ASSERT_NE(img.rgba, nullptr);
    const bool alpha = flags & kAlphaFlag;
    EXPECT_EQ(img.pixel(0, 0), (std::vector<int>{30, 20, 10, alpha ? 40 : 255}));
    EXPECT_EQ(img.pixel(1, 0), (std::vector<int>{70, 60, 50, alpha ? 0 : 255}));
  }
}

TEST(Dds, RefusesSizesCodesAndFlagsItDoesNotRead) {
  struct {
    const char* name;
    bytes file;
  } cases[] = {
      {"4097 wide", dds_header(4097, 4, kFourCcFlag, "DXT1", 0)},
      {"0 high", dds_header(4, 0, kFourCcFlag, "DXT1", 0)},
      {"4096 square, no pixels", dds_header(4096, 4096, kRgbFlag, "\0\0\0\0", 32)},
      {"DXT5", dds_header(4, 4, kFourCcFlag, "DXT5", 0)},
      {"DXT1 without the code flag", dds_header(4, 4, 0, "DXT1", 0)},
      {"24-bit", dds_header(4, 4, kRgbFlag, "\0\0\0\0", 24)},
      {"no signature", bytes(200, 0)},
      {"header only", bytes(127, 0)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Padding to 384 bytes gives the 4 x 4 cases more pixel data than they need, so it is the
    // code, flag or bit count that gets them refused. The 4096 square would need 64 MB and stays
    // far too short.
    c.file.resize(std::max<size_t>(c.file.size(), 128 + 64 * 4), 0);
    image img;
    load_dds(c.file, &img);
    EXPECT_EQ(img.rgba, nullptr);
    EXPECT_EQ(img.width, -1);
  }
  bytes wide = dds_header(4096, 1, kFourCcFlag, "DXT1", 0);
  // A width of 4096 is accepted. It takes 1024 blocks of 8 bytes, and the single pixel row still
  // needs a full row of blocks.
  wide.resize(128 + 8 * 1024, 0);
  image img;
  load_dds(wide, &img);
  EXPECT_NE(img.rgba, nullptr);
}

bytes tga(uint8_t id_length, uint8_t type, uint16_t width, uint16_t height, uint8_t bits,
          uint8_t descriptor) {
  // Identification bytes and the header bytes not set below hold 0x55 and not zero, so a reader
  // that took them for pixels or depended on them would show it.
  bytes out(18 + id_length, 0x55);
  out[0] = id_length;
  out[1] = 0;
  out[2] = type;
  out[12] = uint8_t(width);
  out[13] = uint8_t(width >> 8);
  out[14] = uint8_t(height);
  out[15] = uint8_t(height >> 8);
  out[16] = bits;
  out[17] = descriptor;
  return out;
}

TEST(Tga, RowsAreBottomUpWhateverTheOriginBitSays) {
  for (uint8_t descriptor : {0x00, 0x20}) {
    SCOPED_TRACE(descriptor);
    bytes file = tga(3, 2, 2, 2, 24, descriptor);
    // The first stored row lands at y 1, so pixel (1, 1) is 4, 5, 6 turned from blue-first to 6,
    // 5, 4. Bit 0x20 of the descriptor marks a top-down image in the format, yet the result is the
    // same with it set.
    file.insert(file.end(), {1, 2, 3, 4, 5, 6,  // stored first: the bottom row
                             7, 8, 9, 10, 11, 12});
    image img;
    img.rgba = hvx3d_load_tga_rgba(file.data(), file.size(), &img.width, &img.height);
    ASSERT_NE(img.rgba, nullptr);
    EXPECT_EQ(img.pixel(0, 0), (std::vector<int>{9, 8, 7, 255}));
    EXPECT_EQ(img.pixel(1, 1), (std::vector<int>{6, 5, 4, 255}));
  }
}

TEST(Tga, RefusesWhatItDoesNotRead) {
  struct {
    const char* name;
    bytes file;
    size_t pixel_bytes;
  } cases[] = {
      {"run-length", tga(0, 10, 2, 2, 24, 0), 12},
      {"32-bit", tga(0, 2, 2, 2, 32, 0), 16},
      {"colour-mapped", tga(0, 1, 2, 2, 24, 0), 12},
      {"0 wide", tga(0, 2, 0, 2, 24, 0), 12},
      {"4097 high", tga(0, 2, 1, 4097, 24, 0), 3 * 4097},
      {"one byte short", tga(0, 2, 2, 2, 24, 0), 11},
      {"identification past the end", tga(200, 2, 1, 1, 24, 0), 0},
      {"header only", bytes(18, 0), 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.file.resize(c.file.size() + c.pixel_bytes, 0);
    // The identification would end at 18 + 200 = 218, past the 100 bytes left. Subtracting that
    // from the size unchecked would wrap round to a huge remainder.
    if (std::string(c.name) == "identification past the end") c.file.resize(100);
    image img;
    img.rgba = hvx3d_load_tga_rgba(c.file.data(), c.file.size(), &img.width, &img.height);
    EXPECT_EQ(img.rgba, nullptr);
    EXPECT_EQ(img.width, -1);
  }
}

}  // namespace
