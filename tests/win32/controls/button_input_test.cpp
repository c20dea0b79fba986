// A user's click on a native button reaches the window's handler as a
// command message, the way a program hears of it.
#include <gtest/gtest.h>
#include <windows.h>

#include <halvex/controls.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/win32_input.h"
#include "support/wait.h"
#include "support/win32_session.h"

namespace {

using hvxtest::calls_with;
using hvxtest::handler_calls;

constexpr int32_t kButton = 7;
constexpr int32_t kEdit = 8;

class ButtonInput : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = hvx_openwindow(60, 60, 320, 200, 0, 0, "click", hvxtest::recording_handler);
    ASSERT_NE(window_, 0);
    ASSERT_EQ(hvx_control(window_, 128, "Press", 20, 20, 120, 40, 0, kButton), kButton);
    native_ = static_cast<HWND>(hvx_lookup_window_platform(window_));
    SetForegroundWindow(native_);
    hvxtest::win32::pump();
  }
  HWND control(int32_t id) const { return static_cast<HWND>(GetControlWidget(window_, id)); }

  int32_t window_ = 0;
  HWND native_ = nullptr;
};

TEST_F(ButtonInput, ClickGivesCommandWithIdAndNotifyCodeZero) {
  handler_calls().clear();
  hvxtest::win32::click_centre(control(kButton));
  ASSERT_TRUE(hvxtest::win32::pump_until([] { return calls_with(HVX_MSG_COMMAND) > 0; }));
  const hvxtest::HandlerCall& call = handler_calls().back();
  EXPECT_EQ(call.message, HVX_MSG_COMMAND);
  EXPECT_EQ(call.control_id, kButton);
  EXPECT_EQ(call.notify_code, 0);
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST_F(ButtonInput, ClickAfterTypingStillReportsAClick) {
  ASSERT_EQ(hvx_control(window_, 129, "", 20, 80, 120, 24, 0, kEdit), kEdit);
  SetFocus(control(kEdit));
  SendMessageA(control(kEdit), WM_CHAR, 'a', 0);  // an edit change notification first
  hvxtest::win32::pump();
  handler_calls().clear();
  hvxtest::win32::click_centre(control(kButton));
  ASSERT_TRUE(hvxtest::win32::pump_until([] {
    for (const auto& call : handler_calls())
      if (call.control_id == kButton) return true;
    return false;
  }));
  for (const auto& call : handler_calls()) {
    if (call.control_id != kButton) continue;
    EXPECT_EQ(call.notify_code, 0);
  }
}

TEST_F(ButtonInput, DisabledButtonIgnoresClicks) {
  EXPECT_EQ(EnableControl(window_, kButton, 0), 0);  // it was enabled before
  EXPECT_FALSE(IsWindowEnabled(control(kButton)));
  handler_calls().clear();
  hvxtest::win32::click_centre(control(kButton));
  hvxtest::pump_for(300, hvxtest::win32::pump);
  EXPECT_EQ(calls_with(HVX_MSG_COMMAND), 0);
  EXPECT_NE(ENABLECONTROL(window_, kButton, 1), 0);  // it was disabled
  EXPECT_TRUE(IsWindowEnabled(control(kButton)));
  EXPECT_EQ(EnableControl(window_, kButton + 1, 1), 0);
}

}  // namespace
