// Features this back end does not have leave a real control unchanged and
// answer neutrally; the colour calls answer with the window handle.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/window.h>

#include <halvex/dialogs.h>

#include "support/win32_control_fixture.h"

namespace {

constexpr int32_t kId = 5;

class NeutralControl : public hvxtest::win32::ControlFixture {
 protected:
  NeutralControl() : ControlFixture(300, 200) {}
  void SetUp() override {
    ControlFixture::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(hvx_control(window_, 130, "label", 10, 20, 100, 24, 0, kId), kId);
    control_ = control(kId);
  }

  HWND control_ = nullptr;
};

TEST_F(NeutralControl, ColourCallsAnswerTheWindowAndLeaveTheControlInPlace) {
  RECT before;
  GetWindowRect(control_, &before);
  EXPECT_EQ(SETCONTROLCOLOR(window_, kId, 0xFF0000, 0x00FF00), window_);
  EXPECT_EQ(SetControlColor(window_, kId, 0xFF0000, 0x00FF00), window_);

  RECT after;
  GetWindowRect(control_, &after);
  EXPECT_TRUE(EqualRect(&before, &after));
  EXPECT_TRUE(IsWindowVisible(control_));
}

TEST_F(NeutralControl, AccessorsAnswerZero) {
  int32_t low = 9, high = 9;
  GETSCROLLRANGE(window_, kId, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  GETSCROLLRANGE(window_, kId, nullptr, nullptr);
  EXPECT_EQ(GetState(window_, kId), 0);
  EXPECT_EQ(GetSelected(window_, kId), -1);
  EXPECT_EQ(ISSELECTED(window_, 999, 0), 0);
  EXPECT_EQ(CreateControl(128, "x", 0, 0, 10, 10, 0, 1), nullptr);
}

TEST_F(NeutralControl, FocusGoesToTheControl) {
  ASSERT_EQ(hvx_control(window_, 129, "", 10, 60, 100, 24, 0, kId + 1), kId + 1);
  SetForegroundWindow(static_cast<HWND>(hvx_lookup_window_platform(window_)));
  char* result = SETFOCUS(window_, kId + 1);
  EXPECT_STREQ(result, "");
  std::free(result);
  EXPECT_EQ(GetFocus(), static_cast<HWND>(GetControlWidget(window_, kId + 1)));
  result = SETFOCUS(window_, 12345);
  EXPECT_STREQ(result, "");
  std::free(result);
}

}  // namespace
