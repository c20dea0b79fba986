// Rounding, trigonometry, the millisecond clocks and AND.
#include <gtest/gtest.h>
#include <halvex/datetime.h>
#include <halvex/strings.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "case_print.h"
#include "support/case_name.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/time.h>
#endif

namespace {

struct RoundCase {
  double value;
  double floor;
  double ceil;
};

void PrintTo(const RoundCase& c, std::ostream* os) { hvxtest::describe(os, c.value); }

class Rounding : public ::testing::TestWithParam<RoundCase> {};

// Compares bit for bit, so the sign of zero counts.
void expect_same(double actual, double expected) {
  EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << actual;
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual));
  } else {
    EXPECT_EQ(actual, expected);
  }
}

TEST_P(Rounding, FloorAndCeil) {
  const RoundCase& c = GetParam();
  expect_same(FLOOR(c.value), c.floor);
  expect_same(CEIL(c.value), c.ceil);
}

constexpr double pi = std::numbers::pi;
constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, Rounding,
    ::testing::Values(RoundCase{-2.5, -3, -2}, RoundCase{2.5, 2, 3}, RoundCase{-0.5, -1, -0.0},
                      RoundCase{0.5, 0, 1}, RoundCase{-0.0, -0.0, -0.0}, RoundCase{0.0, 0.0, 0.0},
                      RoundCase{4, 4, 4},
                      RoundCase{4503599627370496.0, 4503599627370496.0, 4503599627370496.0},
                      RoundCase{-4503599627370495.5, -4503599627370496.0, -4503599627370495.0},
                      RoundCase{1e300, 1e300, 1e300}, RoundCase{-inf, -inf, -inf},
                      RoundCase{inf, inf, inf}),
    hvxtest::CaseName());

TEST(Rounding, NanStaysNan) {
  EXPECT_TRUE(std::isnan(FLOOR(std::nan(""))));
  EXPECT_TRUE(std::isnan(CEIL(std::nan(""))));
}

TEST(Trigonometry, DegreesAndRadians) {
  EXPECT_EQ(FSIND(90), 1.0f);
  EXPECT_EQ(FCOSD(180), -1.0f);
  EXPECT_EQ(FSIND(0), 0.0f);
  EXPECT_NEAR(FCOSD(90), 0.0f, 1e-7f);
  EXPECT_NEAR(FSIND(30), 0.5f, 1e-7f);
  EXPECT_DOUBLE_EQ(hvx_sin(pi / 2), 1.0);
  EXPECT_DOUBLE_EQ(hvx_cos(pi), -1.0);
  EXPECT_NEAR(hvx_tan(pi / 4), 1.0, 1e-15);
  EXPECT_DOUBLE_EQ(ATAN(1.0), pi / 4);
  EXPECT_FLOAT_EQ(FSIN(static_cast<float>(pi / 6)), 0.5f);
  EXPECT_FLOAT_EQ(FCOS(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(FATAN(1.0f), static_cast<float>(pi / 4));
}

TEST(And, GivesANewEmptyString) {
  const char* first = AND(5);
  const char* second = AND(0);
  EXPECT_STREQ(first, "");
  EXPECT_NE(first, second);
  EXPECT_NE(first, hvx_empty_str);
  hvx_freemem(const_cast<char*>(first));
  hvx_freemem(const_cast<char*>(second));
}

// The platform clock the millisecond count is read from, truncated to 32 bits.
uint32_t platform_milliseconds() {
#ifdef _WIN32
  return GetTickCount();
#else
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000 +
                               static_cast<uint64_t>(now.tv_usec) / 1000);
#endif
}

TEST(Clock, MillisecsFollowsThePlatformClock) {
  const uint32_t before = platform_milliseconds();
  const uint32_t value = static_cast<uint32_t>(MILLISECS());
  const uint32_t after = platform_milliseconds();
  EXPECT_LE(value - before, after - before) << "between two reads of the same clock";
#ifndef _WIN32
  const uint32_t tick = GetTickCount();
  EXPECT_LE(tick - value, platform_milliseconds() - value);
#endif
  EXPECT_EQ(hvx_millisecs(), 0);
}

}  // namespace
