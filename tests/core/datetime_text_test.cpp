// DATE$ pictures and the time text on a pinned moment: Thursday 5 March
// 2026, 07:08:09.
#include <gtest/gtest.h>
#include <halvex/datetime.h>
#include <halvex/strings.h>

#include <cctype>
#include <cstring>
#include <string>

#include "case_print.h"
#include "core/wall_clock.h"
#include "support/case_name.h"

namespace {

hvx_local_time pinned = {2026, 3, 5, 4, 7, 8, 9};

bool pinned_source(hvx_local_time* now) {
  *now = pinned;
  return true;
}

bool failing_source(hvx_local_time*) { return false; }

class PinnedClock : public ::testing::Test {
 protected:
  void SetUp() override {
    pinned = {2026, 3, 5, 4, 7, 8, 9};
    previous_ = hvx_set_local_time_source(pinned_source);
  }
  void TearDown() override { hvx_set_local_time_source(previous_); }

  static std::string date(const char* picture) {
    const char* text = DATE$(picture);
    std::string copy = text;
    hvx_freemem(const_cast<char*>(text));
    return copy;
  }

 private:
  hvx_local_time_source previous_ = nullptr;
};

struct PictureCase {
  const char* picture;
  const char* expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) { hvxtest::describe(os, c.picture); }

class Picture : public PinnedClock, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(Picture, FormatsThePinnedDate) { EXPECT_EQ(date(GetParam().picture), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Table, Picture,
    ::testing::Values(
        PictureCase{nullptr, "05-03-2026"}, PictureCase{"", "05-03-2026"},
        PictureCase{"dddd, d MMMM yyyy", "Thursday, 5 March 2026"},
        PictureCase{"dd/MM/yy", "05/03/26"}, PictureCase{"'Today is' ddd", "Today is Thu"},
        PictureCase{"ddd MMM", "Thu Mar"}, PictureCase{"M/d", "3/5"},
        PictureCase{"ddddd", "Thursday5"}, PictureCase{"MMMMMM", "March03"},
        PictureCase{"yyy", "2626"}, PictureCase{"y", "26"}, PictureCase{"yyyyy", "202626"},
        PictureCase{"mm hh ss", "mm hh ss"}, PictureCase{"it''s", "its"}, PictureCase{"''", ""},
        PictureCase{"'dd MM' dd", "dd MM 05"}, PictureCase{"'unterminated dd", "unterminated dd"},
        PictureCase{"D-m-Y", "D-m-Y"}),
    hvxtest::CaseName());

TEST_F(PinnedClock, LongResultsStopAt255Bytes) {
  EXPECT_EQ(date(std::string(300, 'x').c_str()), std::string(255, 'x'));
  std::string names;
  for (int i = 0; i < 40; ++i) names += "dddd";
  const std::string expected = [] {
    std::string all;
    for (int i = 0; i < 40; ++i) all += "Thursday";
    return all.substr(0, 255);
  }();
  EXPECT_EQ(date(names.c_str()), expected);
}

TEST_F(PinnedClock, EveryDayAndMonthName) {
  const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                        "Thursday", "Friday", "Saturday"};
  for (int day = 0; day < 7; ++day) {
    pinned.weekday = day;
    EXPECT_EQ(date("dddd ddd"), std::string(days[day]) + " " + std::string(days[day], 3));
  }
  const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
  for (int month = 1; month <= 12; ++month) {
    pinned.month = month;
    EXPECT_EQ(date("MMMM MMM"),
              std::string(months[month - 1]) + " " + std::string(months[month - 1], 3));
  }
}

TEST_F(PinnedClock, YearsWithFewDigits) {
  pinned.year = 2007;
  EXPECT_EQ(date("yyyy yy y"), "2007 07 7");
  pinned.year = 999;
  EXPECT_EQ(date("yyyy"), "0999");
  EXPECT_EQ(date(nullptr), "05-03-0999");
}

TEST_F(PinnedClock, EachDateIsANewHeapString) {
  const char* first = DATE$(nullptr);
  const char* second = date$(nullptr);
  EXPECT_NE(first, second);
  EXPECT_STREQ(first, second);
  hvx_freemem(const_cast<char*>(first));
  hvx_freemem(const_cast<char*>(second));
}

TEST_F(PinnedClock, TimeTextInOneBuffer) {
  const char* first = hvx_time_string();
  EXPECT_STREQ(first, "07:08:09");
  pinned.hour = 23;
  pinned.minute = 59;
  pinned.second = 0;
  EXPECT_EQ(hvx_time_string(), first);
  EXPECT_STREQ(first, "23:59:00");
}

TEST(UnavailableClock, DateAndTimeAreEmpty) {
  const hvx_local_time_source previous = hvx_set_local_time_source(failing_source);
  const char* text = DATE$("dddd");
  EXPECT_STREQ(text, "");
  EXPECT_NE(text, hvx_empty_str) << "a heap copy, like every date";
  EXPECT_STREQ(hvx_time_string(), "");
  hvx_set_local_time_source(previous);
}

bool digits_at(const std::string& text, std::size_t at, std::size_t count) {
  for (std::size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

TEST(SystemClock, GivesAPlausibleDateAndTime) {
  const std::string date = DATE$(nullptr);
  ASSERT_EQ(date.size(), 10u);
  EXPECT_TRUE(digits_at(date, 0, 2) && date[2] == '-' && digits_at(date, 3, 2) && date[5] == '-' &&
              digits_at(date, 6, 4))
      << date;
  const std::string time = hvx_time_string();
  ASSERT_EQ(time.size(), 8u);
  EXPECT_TRUE(digits_at(time, 0, 2) && time[2] == ':' && digits_at(time, 3, 2) && time[5] == ':' &&
              digits_at(time, 6, 2))
      << time;
}

TEST(SystemClock, NullSourceRestoresTheSystemClock) {
  hvx_set_local_time_source(failing_source);
  hvx_set_local_time_source(nullptr);
  EXPECT_STRNE(hvx_time_string(), "");
}

}  // namespace
