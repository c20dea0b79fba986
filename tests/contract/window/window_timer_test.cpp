// Window timers as a handler meets them on either back end: message 275 with
// CODE = the timer's identifier, restarting, stopping, closing the window and
// the neutral answers for bad handles. Only which calls arrive is asserted,
// never when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <halvex/program.h>
#include <halvex/window.h>

#include "contract/window/differences.h"
#include "core/handlers.h"
#include "support/desktop.h"
#include "support/taken_text.h"
#include "support/wait.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::call;
using hvxtest::contract::window::kStoppingAnotherIdentifierStopsTheTimer;

std::vector<int32_t> g_codes;  // CODE of every timer call
int g_other_messages = 0;  // calls other than the create and size calls

int timer_recorder() {
  int32_t message = hvx_get_message();
  if (message == HVX_MSG_TIMER)
    g_codes.push_back(CODE);
  else if (message != HVX_MSG_CREATE && message != HVX_MSG_SIZE)
    ++g_other_messages;
  return 0;
}

int32_t open_timed_window() { return hvx_openwindow(10, 10, 100, 100, 0, 0, "timer", timer_recorder); }

bool ticked(size_t times) {
  return desktop::loop_until([times] { return g_codes.size() >= times; });
}

// Runs the loop until a tick with this identifier arrives.
bool ticks_with(int32_t id) {
  g_codes.clear();
  return desktop::loop_until([id] {
    for (int32_t code : g_codes)
      if (code == id) return true;
    return false;
  });
}

// Whether any tick arrives while the loop runs for a while.
bool ticks_during(int ms) {
  desktop::loop_for(0);
  g_codes.clear();
  desktop::loop_for(ms);
  return !g_codes.empty();
}

// A tick is waited for where one must come; where none may, the loop runs a
// while.
void expect_ticking(int32_t id, bool ticking) {
  if (ticking)
    EXPECT_TRUE(ticks_with(id));
  else
    EXPECT_FALSE(ticks_during(200));
}

struct IdCase {
  const char* name;
  int32_t given, delivered;
};

class TimerId : public testing::TestWithParam<IdCase> {};

TEST_P(TimerId, EachExpiryDeliversTheTimerIdentifier) {
  int32_t w = open_timed_window();
  call(STARTTIMER, w, 5, GetParam().given);
  ASSERT_TRUE(ticked(3));
  for (int32_t code : g_codes) EXPECT_EQ(code, GetParam().delivered);
  EXPECT_EQ(g_other_messages, 0);
  EXPECT_EQ(hvx_get_message(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, TimerId,
                         testing::Values(IdCase{"given", 42, 42}, IdCase{"zero", 0, 1},
                                         IdCase{"negative", -3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, TicksArriveThroughTheMessageLoop) {
  int32_t w = open_timed_window();
  call(STARTTIMER, w, 30, 3);
  ASSERT_TRUE(hvxtest::wait_until([] { return !g_codes.empty(); }, 5000, [] { hvx_message_loop(); }));
  EXPECT_EQ(g_codes.front(), 3);
}

TEST(Timer, ASecondStartReplacesTheFirst) {
  int32_t w = open_timed_window();
  call(STARTTIMER, w, 5, 1);
  ASSERT_TRUE(ticks_with(1));
  call(STARTTIMER, w, 5, 2);
  ASSERT_TRUE(ticks_with(2));
  desktop::loop_for(0);
  g_codes.clear();
  desktop::loop_for(150);
  for (int32_t code : g_codes) EXPECT_EQ(code, 2);
}

TEST(Timer, StopWithTheStartedIdentifierStopsIt) {
  int32_t w = open_timed_window();
  call(STARTTIMER, w, 30, 0);
  ASSERT_TRUE(ticks_with(1));
  call(STOPTIMER, w, 0);
  EXPECT_FALSE(ticks_during(200));
}

// GTK stops the window's one timer whatever identifier the stop names; Win32
// stops nothing yet forgets the timer, so a later stop has nothing to stop.
TEST(Timer, StopWithAnotherIdentifier) {
  int32_t w = open_timed_window();
  call(STARTTIMER, w, 30, 9);
  ASSERT_TRUE(ticks_with(9));
  bool stops = kStoppingAnotherIdentifierStopsTheTimer.mine();
  call(STOPTIMER, w, 12345);
  expect_ticking(9, !stops);
  call(STOPTIMER, w, 9);
  expect_ticking(9, !stops);
}

struct RejectedCase {
  const char* name;
  int32_t interval;
  bool valid_window;
};

class TimerRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(TimerRejected, NothingArrives) {
  int32_t w = open_timed_window();
  call(STARTTIMER, GetParam().valid_window ? w : w + 100, GetParam().interval, 4);
  call(STOPTIMER, 0, 0);
  call(STOPTIMER, 999, 1);
  desktop::loop_for(150);
  EXPECT_TRUE(g_codes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerRejected,
                         testing::Values(RejectedCase{"zero_interval", 0, true},
                                         RejectedCase{"negative_interval", -10, true},
                                         RejectedCase{"unknown_window", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, ClosingTheWindowStopsItsTimerAndAClosedWindowTakesNone) {
  int32_t main_window = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t w = open_timed_window();
  call(STARTTIMER, w, 5, 3);
  ASSERT_TRUE(ticked(1));
  hvx_closewindow(w);
  EXPECT_FALSE(ticks_during(150));
  for (int32_t handle : {0, -1, 999, w}) {
    call(STARTTIMER, handle, 5, 3);
    call(STOPTIMER, handle, 3);
  }
  EXPECT_FALSE(ticks_during(150)) << "a closed or unknown window takes no timer";
  EXPECT_EQ(hvx_window_closed(main_window), 0);
}

int32_t g_inner_message = -1;
int32_t g_after_inner = -1;

int pumping_handler() {
  if (hvx_get_message() == HVX_MSG_TIMER) {
    g_inner_message = HVX_MSG_TIMER;
    return 0;
  }
  if (hvx_get_message() != HVX_MSG_COMMAND) return 0;
  // A guarded call that runs the loop: the timer still reaches the handler.
  desktop::loop_until([] { return g_inner_message == HVX_MSG_TIMER; });
  g_after_inner = hvx_get_message();
  return 0;
}

TEST(Timer, ReachesTheHandlerDuringAGuardedCall) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "pump", pumping_handler);
  call(STARTTIMER, w, 5, 1);
  hvx_deliver_guarded(pumping_handler, HVX_MSG_COMMAND);
  EXPECT_EQ(g_inner_message, HVX_MSG_TIMER);
  EXPECT_EQ(g_after_inner, 0) << "the timer's call reset the message number";
}

}  // namespace
