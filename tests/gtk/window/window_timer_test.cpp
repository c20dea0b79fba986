// Window timers as a handler meets them: message 275 with CODE = the
// timer's identifier.
#include <gtest/gtest.h>

#include <vector>

#include <halvex/window.h>

#include "core/handlers.h"
#include "support/gtk_session.h"

namespace {

using hvxtest::gtk::loop_until;

std::vector<int32_t> g_codes;
int g_other_messages = 0;

int timer_recorder() {
  if (hvx_get_message() == HVX_MSG_TIMER)
    g_codes.push_back(CODE);
  else if (hvx_get_message() != HVX_MSG_CREATE)
    ++g_other_messages;
  return 0;
}

int32_t open_timed_window() { return hvx_openwindow(10, 10, 100, 100, 0, 0, "timer", timer_recorder); }

bool ticked(size_t times) {
  return loop_until([times] { return g_codes.size() >= times; });
}

struct IdCase {
  const char* name;
  int32_t given, delivered;
};

class TimerId : public testing::TestWithParam<IdCase> {};

TEST_P(TimerId, EachExpiryDeliversTheTimerIdentifier) {
  int32_t w = open_timed_window();
  STARTTIMER(w, 5, GetParam().given);
  ASSERT_TRUE(ticked(3));
  for (int32_t code : g_codes) EXPECT_EQ(code, GetParam().delivered);
  EXPECT_EQ(g_other_messages, 0);
  EXPECT_EQ(hvx_get_message(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ids, TimerId,
                         testing::Values(IdCase{"given", 42, 42}, IdCase{"zero", 0, 1},
                                         IdCase{"negative", -3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, ASecondStartReplacesTheFirst) {
  int32_t w = open_timed_window();
  STARTTIMER(w, 5, 1);
  STARTTIMER(w, 5, 2);
  ASSERT_TRUE(ticked(3));
  for (int32_t code : g_codes) EXPECT_EQ(code, 2);
}

TEST(Timer, StopWithAnyIdentifierStopsIt) {
  int32_t w = open_timed_window();
  STARTTIMER(w, 5, 9);
  ASSERT_TRUE(ticked(1));
  STOPTIMER(w, 12345);
  size_t seen = g_codes.size();
  hvxtest::gtk::loop_for(100);
  EXPECT_EQ(g_codes.size(), seen);
}

struct RejectedCase {
  const char* name;
  int32_t interval;
  bool valid_window;
};

class TimerRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(TimerRejected, NothingArrives) {
  int32_t w = open_timed_window();
  STARTTIMER(GetParam().valid_window ? w : w + 100, GetParam().interval, 4);
  STOPTIMER(0, 0);
  STOPTIMER(999, 1);
  hvxtest::gtk::loop_for(100);
  EXPECT_TRUE(g_codes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerRejected,
                         testing::Values(RejectedCase{"zero_interval", 0, true},
                                         RejectedCase{"negative_interval", -10, true},
                                         RejectedCase{"unknown_window", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timer, ClosingTheWindowStopsItsTimer) {
  int32_t main_window = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t w = open_timed_window();
  STARTTIMER(w, 5, 3);
  ASSERT_TRUE(ticked(1));
  hvx_closewindow(w);
  size_t seen = g_codes.size();
  hvxtest::gtk::loop_for(100);
  EXPECT_EQ(g_codes.size(), seen);
  STARTTIMER(w, 5, 3);
  hvxtest::gtk::loop_for(50);
  EXPECT_EQ(g_codes.size(), seen) << "a closed window takes no timer";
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
  // A guarded call that pumps events: the timer still reaches the handler.
  loop_until([] { return g_inner_message == HVX_MSG_TIMER; });
  g_after_inner = hvx_get_message();
  return 0;
}

TEST(Timer, ReachesTheHandlerDuringAGuardedCall) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "pump", pumping_handler);
  STARTTIMER(w, 5, 1);
  hvx_deliver_guarded(pumping_handler, HVX_MSG_COMMAND);
  EXPECT_EQ(g_inner_message, HVX_MSG_TIMER);
  EXPECT_EQ(g_after_inner, 0) << "the timer's call reset the message number";
}

}  // namespace
