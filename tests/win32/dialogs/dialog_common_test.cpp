// The system's message boxes and colour dialog, answered from a helper
// thread the way a user would press their buttons.
#include <gtest/gtest.h>
#include <windows.h>

#include <halvex/window.h>

#include "support/wait.h"
#include "support/win32_session.h"
#include "core/window/message_box_owner.h"
#include "win32/controls/w32_controls.h"
#include <halvex/controls.h>
#include <halvex/dialogs.h>

namespace {

using hvxtest::win32::WindowResponder;

constexpr char kDialogClass[] = "#32770";
constexpr int kRedField = 706;  // the colour dialog's red and blue edits
constexpr int kBlueField = 708;

void press(HWND dialog, int button) { PostMessageA(dialog, WM_COMMAND, button, 0); }

HWND native(int32_t handle) { return static_cast<HWND>(hvx_lookup_window_platform(handle)); }

class CommonDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = hvx_openwindow(40, 40, 300, 200, 0, 0, "main", nullptr);
    ASSERT_NE(main_, 0);
  }
  int32_t main_ = 0;
};

TEST_F(CommonDialog, MessageBoxForHandleZeroIsOwnedByTheMainWindow) {
  HWND owner = nullptr;
  WindowResponder ok(kDialogClass, "Caption", [&](HWND box) {
    owner = GetWindow(box, GW_OWNER);
    press(box, IDOK);
  });
  EXPECT_EQ(MessageBox(0, "Text", "Caption"), IDOK);  // also outside event delivery
  ASSERT_NE(ok.seen(), nullptr);
  EXPECT_EQ(owner, native(main_));
}

TEST_F(CommonDialog, NullTextAndCaptionShowEmpty) {
  char text[64] = "unset";
  WindowResponder ok(kDialogClass, "", [&](HWND box) {
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the message static
    press(box, IDOK);
  });
  EXPECT_EQ(messagebox(main_, nullptr, nullptr), IDOK);
  ASSERT_NE(ok.seen(), nullptr);
  EXPECT_STREQ(text, "");
}

TEST_F(CommonDialog, StatementFormHasNoOwnerAndADefaultCaption) {
  HWND owner = native(main_);
  WindowResponder ok(kDialogClass, "Message", [&](HWND box) {
    owner = GetWindow(box, GW_OWNER);
    press(box, IDOK);
  });
  EXPECT_EQ(MESSAGEBOX(main_, "Saved", ""), IDOK);
  ASSERT_NE(ok.seen(), nullptr);
  EXPECT_EQ(owner, nullptr);
}

TEST_F(CommonDialog, OwnerLookupFollowsTheMainWindowRule) {
  EXPECT_EQ(hvx_messagebox_window(0), hvx_find_open_window(main_));
  EXPECT_EQ(hvx_messagebox_window(main_ + 30), nullptr);
  EXPECT_EQ(hvx_messagebox_startup_nonmodal(), 1);
  hvx_closewindow(main_);
  EXPECT_EQ(hvx_messagebox_window(0), nullptr);
}

TEST_F(CommonDialog, ColourRequestCancelledGivesTheColourWithoutTopByte) {
  WindowResponder cancel(kDialogClass, nullptr, [](HWND dialog) { press(dialog, IDCANCEL); });
  EXPECT_EQ(COLORREQUEST(main_, 0xFF112233u), 0x00112233u);
  EXPECT_NE(cancel.seen(), nullptr);
}

TEST_F(CommonDialog, ColourRequestAcceptedGivesTheChosenColour) {
  HWND owner = nullptr;
  UINT red = 0, blue = 0;
  WindowResponder ok(kDialogClass, nullptr, [&](HWND dialog) {
    owner = GetWindow(dialog, GW_OWNER);
    hvxtest::pump_for(200, [] {});  // the dialog fills its fields once shown
    red = GetDlgItemInt(dialog, kRedField, nullptr, FALSE);
    blue = GetDlgItemInt(dialog, kBlueField, nullptr, FALSE);
    press(dialog, IDOK);
  });
  EXPECT_EQ(COLORREQUEST(main_, 0x00204060u), 0x00204060u);
  ASSERT_NE(ok.seen(), nullptr);
  EXPECT_EQ(owner, native(main_));
  EXPECT_EQ(red, 0x20u);  // the dialog starts from the colour, channels in place
  EXPECT_EQ(blue, 0x60u);
}

}  // namespace
