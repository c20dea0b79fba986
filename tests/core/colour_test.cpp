// RGB packs three channels, each clamped to 0..255.
#include <gtest/gtest.h>
#include <halvex/canvas.h>

#include <cstdint>
#include <ostream>

#include "support/case_name.h"

namespace {

// Channels as passed, which may lie outside 0..255, and the expected 0xRRGGBB value. For 300, -5,
// 128 the channels clamp to 255, 0, 128, which pack to 0xFF0080.
struct RgbCase {
  int32_t r, g, b;
  uint32_t packed;
};

void PrintTo(const RgbCase& c, std::ostream* os) { *os << c.r << ' ' << c.g << ' ' << c.b; }

class Rgb : public testing::TestWithParam<RgbCase> {};

TEST_P(Rgb, PacksClampedChannels) {
  const RgbCase& c = GetParam();
  EXPECT_EQ(RGB(c.r, c.g, c.b), c.packed);
}

// The rows cover values just past both ends (256 and -1), the 32-bit extremes, and unequal
// channels such as 1, 2, 3, which would expose a swapped order.
INSTANTIATE_TEST_SUITE_P(Colour, Rgb,
                         testing::Values(RgbCase{300, -5, 128, 0xFF0080},
                                         RgbCase{1, 2, 3, 0x010203}, RgbCase{0, 0, 0, 0},
                                         RgbCase{255, 255, 255, 0xFFFFFF},
                                         RgbCase{256, 256, 256, 0xFFFFFF}, RgbCase{-1, -1, -1, 0},
                                         RgbCase{INT32_MAX, INT32_MIN, 12, 0xFF000C},
                                         RgbCase{12, 18, 40, 0x0C1228}),
                         hvxtest::CaseName());

}  // namespace
