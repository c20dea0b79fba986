// The program's own loop on either back end: hvx_wait_gui keeps the
// window's events flowing until its deadline, and a message-loop pass
// returns to the program.
#include <gtest/gtest.h>

#include <halvex/program.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/taken_text.h"

namespace {

using hvxtest::call;
using hvxtest::calls_with;
using hvxtest::recording_handler;

// A timer due well inside the wait reaches the handler before it returns.
TEST(WaitGui, KeepsAWindowsTimerTickingForItsDuration) {
  int32_t w = hvx_openwindow(10, 10, 200, 100, 0, 0, "wait", recording_handler);
  call(STARTTIMER, w, 10, 2);
  EXPECT_EQ(hvx_wait_gui(30), 0);
  call(STOPTIMER, w, 2);
  EXPECT_GE(calls_with(HVX_MSG_TIMER), 1);
  EXPECT_EQ(CODE, 2);
}

TEST(WaitGui, WithoutWindowsReturns) {
  for (int32_t ticks : {-5, 0, 1}) EXPECT_EQ(hvx_wait_gui(ticks), 0) << ticks;
}

}  // namespace
