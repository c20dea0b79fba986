// Window timers: the identifier delivered in CODE, restarting and stopping.
// Timing is never asserted; only which handler calls arrive.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <halvex/program.h>
#include <halvex/window.h>

#include "support/wait.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

std::vector<int32_t> g_ticks;  // CODE of every timer call

int timer_handler() {
  if (hvx_get_message() == HVX_MSG_TIMER) g_ticks.push_back(CODE);
  return 0;
}

void drop(char* text) { std::free(text); }

class WindowTimer : public ::testing::Test {
 protected:
  hvxtest::win32::ProgramWindow window{200, 100, timer_handler};

  bool tick_with(int32_t id) {
    g_ticks.clear();
    return hvxtest::win32::pump_until([&] {
      for (int32_t code : g_ticks)
        if (code == id) return true;
      return false;
    });
  }

  // Pumps for a while and reports every identifier that ticked.
  std::vector<int32_t> ticks_during(int ms) {
    hvxtest::win32::pump();
    g_ticks.clear();
    hvxtest::pump_for(ms, hvxtest::win32::pump);
    return g_ticks;
  }
};

TEST_F(WindowTimer, IdentifierZeroOrNegativeBecomesOne) {
  drop(STARTTIMER(window.handle, 30, 0));
  EXPECT_TRUE(tick_with(1));
  drop(STARTTIMER(window.handle, 30, -4));
  EXPECT_TRUE(tick_with(1));
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST_F(WindowTimer, GivenIdentifierArrivesInCode) {
  drop(STARTTIMER(window.handle, 30, 7));
  EXPECT_TRUE(tick_with(7));
}

TEST_F(WindowTimer, TicksArriveThroughTheMessageLoop) {
  drop(STARTTIMER(window.handle, 30, 3));
  g_ticks.clear();
  ASSERT_TRUE(hvxtest::wait_until([] { return !g_ticks.empty(); }, 5000, [] { hvx_message_loop(); }));
  EXPECT_EQ(g_ticks.front(), 3);
}

TEST_F(WindowTimer, RestartKillsTheRunningTimer) {
  drop(STARTTIMER(window.handle, 30, 3));
  ASSERT_TRUE(tick_with(3));
  drop(STARTTIMER(window.handle, 30, 4));
  ASSERT_TRUE(tick_with(4));
  for (int32_t code : ticks_during(300)) EXPECT_EQ(code, 4);
}

TEST_F(WindowTimer, StopWithZeroStopsTimerOne) {
  drop(STARTTIMER(window.handle, 1000, 0));
  drop(STOPTIMER(window.handle, 0));
  EXPECT_TRUE(ticks_during(1500).empty());
}

// Stopping another identifier kills nothing, yet the window forgets its
// timer: a later stop has nothing to stop and timer 1 keeps ticking.
TEST_F(WindowTimer, StopWithAnotherIdentifierLeavesTimerOneRunningButForgotten) {
  drop(STARTTIMER(window.handle, 30, 0));
  drop(STOPTIMER(window.handle, 5));
  EXPECT_TRUE(tick_with(1));
  drop(STOPTIMER(window.handle, 0));
  EXPECT_TRUE(tick_with(1));
}

TEST_F(WindowTimer, NonPositiveIntervalStartsNothing) {
  drop(STARTTIMER(window.handle, 0, 2));
  drop(STARTTIMER(window.handle, -50, 2));
  EXPECT_TRUE(ticks_during(300).empty());
}

TEST_F(WindowTimer, ResultsAreNewEmptyStrings) {
  char* started = STARTTIMER(window.handle, 1000, 1);
  char* stopped = STOPTIMER(window.handle, 1);
  ASSERT_NE(started, nullptr);
  ASSERT_NE(stopped, nullptr);
  EXPECT_STREQ(started, "");
  EXPECT_STREQ(stopped, "");
  EXPECT_NE(started, stopped);
  std::free(started);
  std::free(stopped);
}

TEST(WindowTimerBadInput, UnknownZeroAndClosedHandlesDoNothing) {
  int32_t closed = hvx_openwindow(0, 0, 50, 50, 0, 0, "closed", timer_handler);
  hvx_closewindow(closed);
  g_ticks.clear();
  for (int32_t handle : {0, 999, closed}) {
    char* started = STARTTIMER(handle, 20, 1);
    EXPECT_STREQ(started, "");
    std::free(started);
    char* stopped = STOPTIMER(handle, 1);
    EXPECT_STREQ(stopped, "");
    std::free(stopped);
  }
  hvxtest::pump_for(200, hvxtest::win32::pump);
  EXPECT_TRUE(g_ticks.empty());
}

}  // namespace
