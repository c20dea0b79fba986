// Dialogs: hidden at creation, shown with an init message, run modally
// until closed, with the result of the run that closed them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include <halvex/controls.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/win32_input.h"
#include "support/win32_session.h"
#include <halvex/dialogs.h>
#include "core/window/dialogs/modal_run.h"

namespace {

using hvxtest::calls_with;
using hvxtest::handler_calls;

HWND native(int32_t handle) { return static_cast<HWND>(hvx_lookup_window_platform(handle)); }

int32_t make_dialog(hvx_handler handler) {
  return hvx_createdialog(0, 100, 100, 300, 200, 0, 0, "dialog", handler);
}

// What the handlers of these tests do on the init message.
int32_t g_dialog = 0;
int32_t g_inner = 0;
int32_t g_inner_result = -1;

void press_close_button(int32_t dialog) {
  PostMessageA(native(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
}

int closes_itself_by_button() {
  hvxtest::recording_handler();
  if (hvx_get_message() == HVX_MSG_INITDIALOG) press_close_button(g_dialog);
  return 0;
}

int closes_itself_with_result() {
  if (hvx_get_message() == HVX_MSG_INITDIALOG) hvx_closedialog(g_dialog, 1);
  return 0;
}

int inner_closes_with_five() {
  if (hvx_get_message() == HVX_MSG_INITDIALOG) hvx_closedialog(g_inner, 5);
  return 0;
}

int inner_ends_outer_then_itself() {
  if (hvx_get_message() != HVX_MSG_INITDIALOG) return 0;
  hvx_closedialog(g_dialog, 7);
  hvx_closedialog(g_inner, 5);
  return 0;
}

// A user's click on the dialog's button answers it.
constexpr int32_t kOkButton = 1;
int answered_by_click() {
  if (hvx_get_message() == HVX_MSG_INITDIALOG)
    hvxtest::win32::click_centre(static_cast<HWND>(GetControlWidget(g_dialog, kOkButton)));
  if (hvx_get_message() == HVX_MSG_COMMAND && CONTROLID == kOkButton && NOTIFYCODE == 0)
    hvx_closedialog(g_dialog, 1);
  return 0;
}

// The main window's timer keeps running while a dialog is modal.
int32_t g_main = 0;
int g_main_ticks = 0;
int main_timer_ends_dialog() {
  if (hvx_get_message() == HVX_MSG_TIMER && ++g_main_ticks == 2) hvx_closedialog(g_dialog, 3);
  return 0;
}

// The outer dialog runs an inner one from its init message, then the user
// closes the outer one with its close button.
hvx_handler g_inner_handler = nullptr;
int outer_runs_inner() {
  if (hvx_get_message() != HVX_MSG_INITDIALOG) return 0;
  g_inner = make_dialog(g_inner_handler);
  g_inner_result = hvx_domodal(g_inner);
  press_close_button(g_dialog);
  return 0;
}

TEST(Dialog, IsHiddenUntilShownAndGetsInitEachTime) {
  handler_calls().clear();
  int32_t dialog = make_dialog(hvxtest::recording_handler);
  ASSERT_GT(dialog, 0);
  EXPECT_FALSE(IsWindowVisible(native(dialog)));
  EXPECT_EQ(calls_with(HVX_MSG_CREATE), 1);
  char* result = SHOWDIALOG(dialog);
  EXPECT_STREQ(result, "");
  std::free(result);
  EXPECT_TRUE(IsWindowVisible(native(dialog)));
  std::free(SHOWDIALOG(dialog));
  EXPECT_EQ(calls_with(HVX_MSG_INITDIALOG), 2);
  EXPECT_EQ(hvx_get_message(), 0);
}

// A template beyond any screen, away from the origin, still makes a dialog
// that shows and closes.
TEST(Dialog, TemplateOfTheLargestSizeShowsAndCloses) {
  int32_t dialog = hvx_createdialog(0, 60, 60, INT32_MAX, INT32_MAX, 0, 0, "huge", nullptr);
  ASSERT_GT(dialog, 0);
  std::free(SHOWDIALOG(dialog));
  HWND shown = native(dialog);
  EXPECT_TRUE(IsWindowVisible(shown));
  hvx_closedialog(dialog, 0);
  EXPECT_FALSE(IsWindow(shown));
}

TEST(Dialog, ClosedByItsCloseButtonReturnsCancel) {
  handler_calls().clear();
  g_dialog = make_dialog(closes_itself_by_button);
  ASSERT_GT(g_dialog, 0);
  EXPECT_EQ(hvx_domodal(g_dialog), 2);
  EXPECT_EQ(calls_with(HVX_MSG_CLOSE), 1);
  EXPECT_TRUE(hvx_window_closed(g_dialog));
  EXPECT_EQ(g_hvx_domodal_win, 0);
}

TEST(Dialog, ClosedWithAResultReturnsIt) {
  g_dialog = make_dialog(closes_itself_with_result);
  EXPECT_EQ(hvx_domodal(g_dialog), 1);
  EXPECT_EQ(g_hvx_domodal_win, 0);
}

TEST(Dialog, ClickOnItsButtonReachesItsHandlerDuringTheModalRun) {
  g_dialog = make_dialog(answered_by_click);
  ASSERT_EQ(hvx_control(g_dialog, 128, "OK", 20, 20, 100, 30, 0, kOkButton), kOkButton);
  EXPECT_EQ(hvx_domodal(g_dialog), 1);
}

TEST(Dialog, OtherWindowsTimersRunDuringTheModalRun) {
  g_main = hvx_openwindow(0, 0, 200, 100, 0, 0, "main", main_timer_ends_dialog);
  std::free(STARTTIMER(g_main, 50, 0));
  g_dialog = make_dialog(nullptr);
  EXPECT_EQ(hvx_domodal(g_dialog), 3);
  EXPECT_EQ(g_main_ticks, 2);
}

TEST(Dialog, NestedRunKeepsItsOwnResult) {
  g_inner_handler = inner_closes_with_five;
  g_dialog = make_dialog(outer_runs_inner);
  EXPECT_EQ(hvx_domodal(g_dialog), 2);
  EXPECT_EQ(g_inner_result, 5);
}

TEST(Dialog, ResultForTheOuterRunGivenDuringTheInnerOneReachesIt) {
  g_inner_handler = inner_ends_outer_then_itself;
  g_dialog = make_dialog(outer_runs_inner);
  EXPECT_EQ(hvx_domodal(g_dialog), 7);
  EXPECT_EQ(g_inner_result, 5);
}

TEST(Dialog, AlreadyClosedDialogEndsAtOnceWithCancel) {
  ASSERT_NE(hvx_openwindow(0, 0, 200, 100, 0, 0, "main", nullptr), 0);
  int32_t dialog = make_dialog(nullptr);
  hvx_closewindow(dialog);
  EXPECT_EQ(hvx_domodal(dialog), 2);
}

TEST(Dialog, UnknownHandlesDoNothing) {
  EXPECT_EQ(hvx_domodal(0), 0);
  EXPECT_EQ(hvx_domodal(4242), 0);
  EXPECT_EQ(g_hvx_domodal_win, 0);
  EXPECT_EQ(g_hvx_domodal_result, 2);
  char* result = SHOWDIALOG(4242);
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result, "");
  std::free(result);
  EXPECT_EQ(hvx_closedialog(4242, 1), 0);
  hvx_centerwindow(4242);
}

TEST(Dialog, CentringPlacesTheWindowInTheMiddleOfTheScreen) {
  int32_t window = hvx_openwindow(0, 0, 300, 200, 0, 0, "centre", nullptr);
  RECT before;
  GetWindowRect(native(window), &before);
  CenterWindow(window);
  RECT after;
  GetWindowRect(native(window), &after);
  int width = before.right - before.left, height = before.bottom - before.top;
  EXPECT_EQ(after.right - after.left, width);
  EXPECT_EQ(after.bottom - after.top, height);
  EXPECT_EQ(after.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(after.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

}  // namespace
