// Controls of any class made with hvx_controlex_win32.
#include <gtest/gtest.h>
#include <windows.h>

#include <halvex/controls.h>
#include <halvex/window.h>

#include <halvex/dialogs.h>

#include "support/win32_control_fixture.h"

namespace {

constexpr int32_t kId = 60;

using ControlEx = hvxtest::win32::ControlFixture;

TEST_F(ControlEx, MakesAChildOfTheClassWithBothStyles) {
  ASSERT_NE(hvx_controlex_win32(window_, "msctls_progress32", "", 10, 10, 200, 20, 0x1,
                                WS_EX_TRANSPARENT, kId),
            0);
  HWND hwnd = control(kId);
  ASSERT_NE(hwnd, nullptr);
  char name[64];
  GetClassNameA(hwnd, name, sizeof name);
  EXPECT_STRCASEEQ(name, "msctls_progress32");  // all common controls were initialised
  LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
  EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | 0x1), WS_CHILD | WS_VISIBLE | 0x1);
  EXPECT_TRUE(GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  EXPECT_EQ(SendMessageA(hwnd, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
}

TEST_F(ControlEx, NullClassIsAStatic) {
  ASSERT_NE(hvx_controlex_win32(window_, nullptr, "hello", 10, 10, 100, 20, 0, 0, kId), 0);
  char name[64];
  GetClassNameA(control(kId), name, sizeof name);
  EXPECT_STRCASEEQ(name, "STATIC");
}

TEST_F(ControlEx, FailedCreationReportsFailureAndRegistersNothing) {
  EXPECT_EQ(hvx_controlex_win32(window_, "NoSuchClassAnywhere", "", 0, 0, 10, 10, 0, 0, kId), 0);
  EXPECT_FALSE(CONTROLEXISTS(window_, kId));
  // A later control with that id is the one found.
  ASSERT_EQ(hvx_control(window_, 128, "real", 0, 0, 50, 20, 0, kId), kId);
  EXPECT_NE(control(kId), nullptr);
}

TEST_F(ControlEx, ListBoxSelectionIsReadBack) {
  ASSERT_NE(hvx_controlex_win32(window_, "LISTBOX", "", 10, 10, 120, 80, LBS_MULTIPLESEL, 0, kId), 0);
  HWND list = control(kId);
  for (const char* item : {"one", "two", "three"})
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageA(list, LB_SETSEL, TRUE, 2);
  EXPECT_EQ(ISSELECTED(window_, kId, 2), 1);
  EXPECT_EQ(ISSELECTED(window_, kId, 1), 0);
  EXPECT_EQ(ISSELECTED(window_, kId + 1, 2), 0);
}

TEST_F(ControlEx, UnknownWindowMakesNothing) {
  EXPECT_EQ(hvx_controlex_win32(window_ + 7, "BUTTON", "", 0, 0, 10, 10, 0, 0, kId), 0);
  EXPECT_FALSE(CONTROLEXISTS(window_ + 7, kId));
}

}  // namespace
