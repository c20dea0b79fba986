// The system's message boxes, colour, font and file dialogs, answered from
// a helper thread the way a user would press their buttons: what is only
// this back end's (owners, the dialogs' own fields). What both back ends'
// requests do is in the contract suite.
#include <gtest/gtest.h>
#include <windows.h>

#include <halvex/window.h>

#include <string>

#include "support/desktop.h"
#include "support/wait.h"
#include "support/win32_session.h"
#include "core/window/dialogs/message_box_owner.h"
#include "win32/controls/w32_controls.h"
#include <halvex/controls.h>
#include <halvex/dialogs.h>

namespace {

using hvxtest::win32::WindowResponder;

constexpr char kDialogClass[] = "#32770";
constexpr int kRedField = 706;  // the colour dialog's red and blue edits
constexpr int kBlueField = 708;
constexpr int kFileTypes = 0x470;  // the file request's filter combo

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

// The filter combo lists the named pairs before the double bar, each with
// its patterns, as the GTK chooser's filters are.
TEST_F(CommonDialog, FileRequestListsTheNamedFiltersBeforeTheDoubleBar) {
  char first[64] = {};
  LRESULT count = -1;
  WindowResponder cancel(kDialogClass, "Open notes", [&](HWND dialog) {
    hvxtest::pump_for(200, [] {});  // the dialog fills its lists once shown
    HWND types = GetDlgItem(dialog, kFileTypes);
    count = SendMessageA(types, CB_GETCOUNT, 0, 0);
    SendMessageA(types, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
    press(dialog, IDCANCEL);
  });
  EXPECT_STREQ(filerequest("Open notes", main_, 1, "|*.x|Text|*.txt;*.md||Other|*.x", 0, 0, nullptr), "");
  ASSERT_NE(cancel.seen(), nullptr);
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(first, "Text");
}

// The font dialog answered by typing its three fields, as a user would.
TEST_F(CommonDialog, FontRequestWritesSizeWeightAndStyle) {
  WindowResponder ok(kDialogClass, nullptr, [](HWND dialog) {
    hvxtest::pump_for(300, [] {});
    SetForegroundWindow(dialog);
    hvxtest::desktop::type("Tahoma");
    hvxtest::desktop::key_tap(VK_TAB);
    hvxtest::desktop::type("Bold Italic");
    hvxtest::desktop::key_tap(VK_TAB);
    hvxtest::desktop::type("14");
    hvxtest::pump_for(200, [] {});
    press(dialog, IDOK);
  });
  int32_t size = 10, weight = 0, italic = 0, extra = 5;
  std::string font = FONTREQUEST(main_, &size, &weight, &italic, &extra);
  ASSERT_NE(ok.seen(), nullptr);
  EXPECT_EQ(font, "Tahoma Bold Italic 14");
  EXPECT_EQ(size, 14);
  EXPECT_EQ(weight, 700);
  EXPECT_EQ(italic, 1);
  EXPECT_EQ(extra, 0);
}

TEST_F(CommonDialog, FontRequestCancelledLeavesTheValues) {
  WindowResponder cancel(kDialogClass, nullptr, [](HWND dialog) { press(dialog, IDCANCEL); });
  int32_t size = 12, weight = 400, italic = 0, extra = 5;
  EXPECT_STREQ(FONTREQUEST(main_, &size, &weight, &italic, &extra), "");
  EXPECT_NE(cancel.seen(), nullptr);
  EXPECT_EQ(size, 12);
  EXPECT_EQ(extra, 5);
  WindowResponder again(kDialogClass, nullptr, [](HWND dialog) { press(dialog, IDCANCEL); });
  EXPECT_STREQ(FONTREQUEST(main_, nullptr, nullptr, nullptr, nullptr), "");
}

}  // namespace
