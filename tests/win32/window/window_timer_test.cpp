// What STARTTIMER and STOPTIMER hand back on this system: a new empty string
// each, for a live window and a bad handle alike.
#include <gtest/gtest.h>

#include <cstdlib>

#include <halvex/window.h>

#include "support/taken_text.h"

namespace {

using hvxtest::take;

TEST(WindowTimerResults, AreNewEmptyStrings) {
  int32_t w = hvx_openwindow(0, 0, 200, 100, 0, 0, "timer", nullptr);
  char* started = STARTTIMER(w, 1000, 1);
  char* stopped = STOPTIMER(w, 1);
  ASSERT_NE(started, nullptr);
  ASSERT_NE(stopped, nullptr);
  EXPECT_NE(started, stopped);
  EXPECT_EQ(take(started), "");
  EXPECT_EQ(take(stopped), "");
}

TEST(WindowTimerResults, AreEmptyForUnknownZeroAndClosedHandles) {
  int32_t closed = hvx_openwindow(0, 0, 50, 50, 0, 0, "closed", nullptr);
  hvx_closewindow(closed);
  for (int32_t handle : {0, 999, closed}) {
    EXPECT_EQ(take(STARTTIMER(handle, 20, 1)), "");
    EXPECT_EQ(take(STOPTIMER(handle, 1)), "");
  }
}

}  // namespace
