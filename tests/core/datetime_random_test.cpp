// RAND and RND: ranges, the one-bound marker, and the generator's own
// sequence. RAND_MAX differs by design: 2147483647 on Linux, 32767 on
// Windows, so spans above 32768 take several draws there only.
#include <gtest/gtest.h>
#include <halvex/datetime.h>

#include <climits>
#include <cstdlib>

#include "case_print.h"
#include "support/case_name.h"

namespace {

constexpr int draws = 20000;

struct RangeCase {
  int32_t a;
  int32_t b;
  int32_t low;
  int32_t high;
};

void PrintTo(const RangeCase& c, std::ostream* os) { hvxtest::describe(os, c.a, c.b); }

class RandRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandRange, StaysInRangeAndReachesBothEnds) {
  const RangeCase& c = GetParam();
  bool low_seen = false;
  bool high_seen = false;
  for (int i = 0; i < draws; ++i) {
    const int32_t value = RAND(c.a, c.b);
    ASSERT_GE(value, c.low);
    ASSERT_LE(value, c.high);
    low_seen |= value == c.low;
    high_seen |= value == c.high;
  }
  EXPECT_TRUE(low_seen);
  EXPECT_TRUE(high_seen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandRange,
    ::testing::Values(RangeCase{6, HVX_RAND_ONE_BOUND, 0, 5},
                      RangeCase{1, HVX_RAND_ONE_BOUND, 0, 0}, RangeCase{10, 3, 3, 10},
                      RangeCase{3, 10, 3, 10}, RangeCase{-2, 2, -2, 2}, RangeCase{0, 117, 0, 117},
                      RangeCase{7, 7, 7, 7},
                      RangeCase{INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX},
                      RangeCase{INT32_MIN + 1, INT32_MIN + 3, INT32_MIN + 1, INT32_MIN + 3}),
    hvxtest::CaseName());

TEST(Rand, NoPositiveBoundGivesZero) {
  EXPECT_EQ(RAND(0, HVX_RAND_ONE_BOUND), 0);
  EXPECT_EQ(RAND(-5, HVX_RAND_ONE_BOUND), 0);
  EXPECT_EQ(RAND(INT32_MIN, HVX_RAND_ONE_BOUND), 0);
}

TEST(Rand, IsNeverSeededByTheLibrary) {
  const int32_t first = RAND(0, 999);
  std::srand(1);  // the generator's start state
  EXPECT_EQ(first, std::rand() % 1000);
}

TEST(Rand, OrdinarySpansKeepTheGeneratorsSequence) {
  std::srand(77);
  int32_t expected[50];
  for (int32_t& value : expected) value = 3 + std::rand() % 8;
  std::srand(77);
  for (int32_t value : expected) ASSERT_EQ(RAND(10, 3), value);
}

TEST(Rand, EqualBoundsDrawNothing) {
  std::srand(9);
  const int next = std::rand();
  std::srand(9);
  EXPECT_EQ(RAND(42, 42), 42);
  EXPECT_EQ(std::rand(), next);
}

// Spans wider than one draw of the generator still reach their top.
TEST(Rand, WideSpansReachTheirTop) {
  int32_t highest = 0;
  for (int i = 0; i < draws; ++i) {
    const int32_t value = RAND(0, 99999);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 99999);
    if (value > highest) highest = value;
  }
  EXPECT_GT(highest, 99000);
}

TEST(Rand, FullIntegerSpanDoesNotDivideByZero) {
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 200; ++i) {
    const int32_t value = RAND(INT32_MIN, INT32_MAX);
    negative |= value < 0;
    positive |= value > 0;
  }
  EXPECT_TRUE(negative && positive);
  const int32_t value = RAND(INT32_MAX, HVX_RAND_ONE_BOUND);
  EXPECT_GE(value, 0);
  EXPECT_LT(value, INT32_MAX);
}

struct RndCase {
  double a;
  double b;
  double low;
  double high;
};

void PrintTo(const RndCase& c, std::ostream* os) { hvxtest::describe(os, c.a, c.b); }

class Rnd : public ::testing::TestWithParam<RndCase> {};

TEST_P(Rnd, StaysInRange) {
  const RndCase& c = GetParam();
  for (int i = 0; i < 2000; ++i) {
    const double value = RND(c.a, c.b);
    ASSERT_GE(value, c.low);
    ASSERT_LE(value, c.high);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Rnd,
                         ::testing::Values(RndCase{0, 0, 0, 0}, RndCase{5, 0, 0, 5},
                                           RndCase{2, -2, -2, 2}, RndCase{-2, 2, -2, 2},
                                           RndCase{-5, 0, -5, 0}, RndCase{3, 3, 3, 3},
                                           RndCase{0.5, 0.25, 0.25, 0.5}),
                         hvxtest::CaseName());

TEST(Rnd, UsesTheWholeUnitInterval) {
  std::srand(3);
  const double expected = 5.0 * std::rand() / RAND_MAX;
  std::srand(3);
  EXPECT_DOUBLE_EQ(RND(5, 0), expected);
}

}  // namespace
