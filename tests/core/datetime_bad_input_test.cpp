// Dates, clocks, random numbers and the arithmetic helpers with hostile
// pictures and the extreme ends of their number ranges: each result is a
// representable number in range, or the documented text.
#include <gtest/gtest.h>
#include <halvex/datetime.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "stderr_capture.h"

namespace {

TEST(DatesBadInput, PicturesOfAnySizeOrEncodingGiveText) {
  hvxtest::QuietStderr quiet;
  const std::string mebibyte(size_t{1} << 20, 'd');
  for (const char* picture : {static_cast<const char*>(nullptr), "", mebibyte.c_str(),
                              "\xff\xfe\xc3(", "%s%n%x"}) {
    for (auto date : {DATE$, date$}) {
      const char* text = date(picture);
      ASSERT_NE(text, nullptr);
      EXPECT_LE(std::strlen(text), mebibyte.size() * 4);
    }
  }
  EXPECT_EQ(std::strlen(hvx_time_string()), 8u);
  EXPECT_STREQ(AND(INT_MIN), "");
}

struct RandomRange {
  double low, high;
};

TEST(DatesBadInput, RandomNumbersStayInRangeAtTheEdges) {
  hvxtest::QuietStderr quiet;
  for (int i = 0; i < 200; ++i) {
    int32_t wide = RAND(INT_MIN, INT_MAX);
    int32_t reversed = RAND(INT_MAX, INT_MIN);
    EXPECT_TRUE(wide >= INT_MIN && reversed <= INT_MAX);
    EXPECT_EQ(RAND(INT_MIN, HVX_RAND_ONE_BOUND), 0) << "a one-bound range below 1";
    int32_t below = RAND(INT_MAX, HVX_RAND_ONE_BOUND);
    EXPECT_TRUE(below >= 0 && below < INT_MAX);
  }
  const RandomRange ranges[] = {{-1e308, 1e308}, {-DBL_MAX, DBL_MAX}, {DBL_MAX, -DBL_MAX},
                                {-DBL_MAX, 0}, {DBL_MAX / 2, DBL_MAX}};
  for (const RandomRange& r : ranges) {
    const double low = std::min(r.low, r.high), high = std::max(r.low, r.high);
    for (int i = 0; i < 200; ++i) {
      double value = RND(r.low, r.high);
      ASSERT_TRUE(std::isfinite(value)) << r.low << ".." << r.high;
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
    }
  }
}

}  // namespace
