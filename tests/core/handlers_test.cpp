// Guarded and direct handler calls, and their trace lines.
#include "core/handlers.h"

#include <gtest/gtest.h>
#include <halvex/program.h>

#include <cstdlib>

#include "core/program_state.h"
#include "support/case_name.h"

namespace {

// Delivers messages to small handlers that note in these globals what they saw, and checks the
// notes afterwards. A guarded delivery is dropped while another guarded one runs, a direct
// delivery still gets through, and both leave the message number at 0. Nothing here resets the
// globals, so a test that expects calls to be 0 must run before record_call has run in the same
// process.
int calls = 0;
int32_t seen_message = -1;
int32_t inner_seen = -1;

int record_call() {
  ++calls;
  seen_message = hvx_get_message();
  return 42;
}

int nested_timer() {
  inner_seen = hvx_get_message();
  return 0;
}

int outer_guarded() {
  hvx_deliver_guarded(record_call, HVX_MSG_COMMAND);  // dropped: busy
  hvx_deliver_direct(nested_timer, HVX_MSG_TIMER);    // reaches its handler
  // The nested direct delivery has put the number back to 0, so the outer handler no longer sees
  // its own message.
  seen_message = hvx_get_message();
  return 0;
}

void set_trace(const char* value) {
#ifdef _WIN32
  // An empty value removes the variable here, while setenv below stores an empty text; the case
  // with "" therefore covers unset on one platform and empty on the other.
  _putenv_s("HVX_TRACE", value);
#else
  setenv("HVX_TRACE", value, 1);
#endif
}

TEST(Handlers, GuardedCallDropsNestedGuardedButNotDirect) {
  hvx_deliver_guarded(outer_guarded, HVX_MSG_CREATE);
  // Still 0 after the outer handler has returned: the nested guarded call was discarded, not
  // queued for later.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(inner_seen, HVX_MSG_TIMER);
  EXPECT_EQ(seen_message, 0) << "the direct call reset the message number";
  EXPECT_EQ(hvx_get_message(), 0);
  EXPECT_EQ(g_hvx_handler_busy, 0);
}

TEST(Handlers, NullHandlerStillResetsTheMessage) {
  hvx_deliver_guarded(nullptr, HVX_MSG_CLOSE);
  hvx_deliver_direct(nullptr, HVX_MSG_TIMER);
  EXPECT_EQ(hvx_get_message(), 0);
  EXPECT_EQ(hvx_invoke_user_handler(nullptr), 0);
  EXPECT_EQ(hvx_invoke_user_handler(record_call), 42);
}

struct TraceCase {
  const char* value;
  const char* expected;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << "HVX_TRACE " << c.value; }

class Trace : public testing::TestWithParam<TraceCase> {};

TEST_P(Trace, GuardedCallsTraceOnlyWhenSwitchedOn) {
  set_trace(GetParam().value);
  testing::internal::CaptureStderr();
  hvx_deliver_guarded(record_call, HVX_MSG_COMMAND);
  // Adds no trace lines even with the value "1", as the expected text holds a single enter and
  // leave pair.
  hvx_deliver_direct(record_call, HVX_MSG_TIMER);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Trace,
                         testing::Values(TraceCase{"1", "hvx: handler enter\nhvx: handler leave\n"},
                                         TraceCase{"0", ""}, TraceCase{"", ""}),
                         hvxtest::CaseName());

TEST(OpenWindowAssign, StoresOnceThenForgets) {
  int32_t w = 0;
  EXPECT_EQ(hvx_commit_openwindow_assign(5), nullptr);
  hvx_set_openwindow_assign_ptr(&w);
  EXPECT_EQ(hvx_commit_openwindow_assign(3), &w);
  EXPECT_EQ(w, 3);
  // An address serves one commit and is then forgotten, so a later commit cannot write to a
  // variable that may be gone.
  EXPECT_EQ(hvx_commit_openwindow_assign(4), nullptr);
  EXPECT_EQ(w, 3);
}

}  // namespace
