// The BMP completeness check of sprite files, on headers written here: a
// file is complete only when it holds every padded row its header promises.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screen2d/bmp_header.h"

namespace {

struct HeaderCase {
  const char* name;
  int32_t width, height;
  uint16_t bits;
  uint64_t file_size;
  hvx_2d_bmp_check expected;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

void put32(std::vector<uint8_t>* head, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*head)[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A 54-byte header of uncompressed pixels right after it.
std::vector<uint8_t> header(int32_t width, int32_t height, uint16_t bits) {
  std::vector<uint8_t> head(kHvx2dBmpHeadBytes, 0);
  head[0] = 'B';
  head[1] = 'M';
  put32(&head, 10, 54);
  put32(&head, 14, 40);
  put32(&head, 18, static_cast<uint32_t>(width));
  put32(&head, 22, static_cast<uint32_t>(height));
  head[28] = static_cast<uint8_t>(bits);
  head[29] = static_cast<uint8_t>(bits >> 8);
  return head;
}

class BmpHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BmpHeader, IsCompleteOnlyWhenThePaddedRowsFit) {
  const HeaderCase& c = GetParam();
  const std::vector<uint8_t> head = header(c.width, c.height, c.bits);
  EXPECT_EQ(hvx_2d_check_bmp(head.data(), head.size(), c.file_size), c.expected);
}

constexpr auto kComplete = hvx_2d_bmp_check::complete;
constexpr auto kIncomplete = hvx_2d_bmp_check::incomplete;

INSTANTIATE_TEST_SUITE_P(
    Table, BmpHeader,
    ::testing::Values(
        // 3 pixels of 24 bits: 9 bytes padded to 12 a row.
        HeaderCase{"rows_padded_exactly", 3, 2, 24, 54 + 24, kComplete},
        HeaderCase{"one_byte_short", 3, 2, 24, 54 + 23, kIncomplete},
        HeaderCase{"top_down_rows", 3, -2, 24, 54 + 24, kComplete},
        HeaderCase{"no_width", 0, 2, 24, 1000, kIncomplete},
        // 2^26 x 2^26 at 32768 bits: the byte count passes 2^64 and once
        // wrapped round to 0, which read as complete.
        HeaderCase{"pixel_bytes_past_64_bits", 1 << 26, 1 << 26, 32768, 54, kIncomplete},
        HeaderCase{"widest_and_tallest", INT32_MAX, INT32_MAX, 65535, UINT64_MAX, kIncomplete}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
