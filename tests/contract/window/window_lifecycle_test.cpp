// A window's life as a program sees it on either back end: the create call,
// the main window, the table's capacity, the user's close request and
// hvx_closewindow, and the neutral answers for stale handles.
#include <gtest/gtest.h>

#include <cstdint>

#include <halvex/canvas.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "contract/window/differences.h"
#include "core/program_state.h"
#include "support/desktop.h"
#include "support/handler_log.h"
#include "support/taken_text.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::calls_with;
using hvxtest::recording_handler;
using hvxtest::take;
using hvxtest::contract::window::kClosingTheMainWindowClearsTheMainHandle;
using hvxtest::contract::window::kLoopPassShowsHiddenWindows;

int32_t g_window = 0;
int32_t g_handle_during_create = -1;

int create_recorder() {
  if (hvx_get_message() == HVX_MSG_CREATE) g_handle_during_create = g_window;
  return recording_handler();
}

TEST(OpenWindow, MakesOneCreateCallWithTheHandleAlreadyStored) {
  hvx_set_openwindow_assign_ptr(&g_window);
  int32_t returned = hvx_openwindow(10, 10, 200, 100, 0, 0, "create", create_recorder);
  ASSERT_GT(returned, 0);
  EXPECT_EQ(calls_with(HVX_MSG_CREATE), 1);
  EXPECT_EQ(g_handle_during_create, returned);
  EXPECT_EQ(g_window, returned);
  EXPECT_EQ(hvx_get_message(), 0);
  ASSERT_TRUE(desktop::loop_until([returned] { return desktop::shown(returned); }));
  EXPECT_EQ(calls_with(HVX_MSG_CREATE), 1) << "showing the window makes no second create call";
}

TEST(OpenWindow, TheFirstWindowIsTheMainWindow) {
  int32_t first = hvx_openwindow(10, 10, 100, 100, 0, 0, "one", nullptr);
  int32_t second = hvx_openwindow(10, 10, 100, 100, 0, 0, "two", nullptr);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(g_main_window_handle, first);
}

TEST(OpenWindow, The257thWindowFailsAndKeepsTheAssignmentTarget) {
  for (int i = 0; i < 256; ++i) {
    int32_t w = hvx_openwindow(10, 10, 50, 50, 0, 0, "many", nullptr);
    ASSERT_EQ(w, i + 1);
    hvx_closewindow(w);
  }
  int32_t target = -7;
  hvx_set_openwindow_assign_ptr(&target);
  EXPECT_EQ(hvx_openwindow(10, 10, 50, 50, 0, 0, "one too many", nullptr), 0);
  EXPECT_EQ(target, -7);
}

TEST(OpenWindow, CaptionDefaultsAndChanges) {
  int32_t untitled = hvx_openwindow(10, 10, 200, 100, 0, 0, nullptr, nullptr);
  EXPECT_EQ(take(GETCAPTION(untitled)), "Halvex Window");
  EXPECT_EQ(take(SETCAPTION(untitled, "Periodic table")), "");
  EXPECT_EQ(take(GETCAPTION(untitled)), "Periodic table");
  EXPECT_EQ(take(SETCAPTION(untitled, nullptr)), "");
  EXPECT_EQ(take(GETCAPTION(untitled)), "Periodic table");
  int32_t blank = hvx_openwindow(10, 10, 200, 100, 0, 0, "", nullptr);
  EXPECT_EQ(take(GETCAPTION(blank)), "");
}

int32_t g_drawn_window = 0;

int draw_in_create_call() {
  if (hvx_get_message() == HVX_MSG_CREATE)
    hvx_rect(g_drawn_window, 10, 10, 60, 40, RGB(0, 0, 255), RGB(0, 0, 255));
  return 0;
}

TEST(OpenWindow, DrawingMadeInTheCreateCallIsOnScreenWhenShown) {
  hvx_set_openwindow_assign_ptr(&g_drawn_window);
  int32_t w = hvx_openwindow(40, 40, 200, 150, 0, 0, "drawn", draw_in_create_call);
  ASSERT_TRUE(desktop::loop_until([w] { return desktop::shown(w); }));
  EXPECT_TRUE(desktop::shows(w, 30, 30, 0x0000FFu)) << std::hex << desktop::pixel(w, 30, 30);
}

TEST(CloseRequest, CallsTheHandlerWithCloseThenDestroysTheWindow) {
  int32_t w = hvx_openwindow(30, 30, 200, 150, 0, 0, "close me", recording_handler);
  ASSERT_TRUE(desktop::loop_until([w] { return desktop::shown(w); }));
  desktop::request_close(w);
  ASSERT_TRUE(desktop::loop_until([w] { return hvx_window_closed(w) == 1; }));
  EXPECT_EQ(calls_with(HVX_MSG_CLOSE), 1);
  EXPECT_EQ(hvx_lookup_window_platform(w), nullptr);
  EXPECT_EQ(hvx_get_message(), 0);
}

int32_t g_closing = 0;
bool g_open_during_close = false;

int closes_itself() {
  if (hvx_get_message() == HVX_MSG_CLOSE) {
    g_open_during_close = hvx_lookup_window_platform(g_closing) != nullptr;
    hvx_closewindow(g_closing);
  }
  return recording_handler();
}

TEST(CloseRequest, TheHandlerMayCloseTheMainWindowItself) {
  hvx_set_openwindow_assign_ptr(&g_closing);
  int32_t w = hvx_openwindow(30, 30, 200, 150, 0, 0, "self", closes_itself);
  ASSERT_TRUE(desktop::loop_until([w] { return desktop::shown(w); }));
  desktop::request_close(w);
  ASSERT_TRUE(desktop::loop_until([w] { return hvx_window_closed(w) == 1; }));
  EXPECT_EQ(calls_with(HVX_MSG_CLOSE), 1);
  EXPECT_TRUE(g_open_during_close) << "the window still exists while its handler hears 16";
  EXPECT_EQ(hvx_lookup_window_platform(w), nullptr);
  EXPECT_EQ(hvx_get_message(), 0);
  bool clears = kClosingTheMainWindowClearsTheMainHandle.mine();
  EXPECT_EQ(g_main_window_handle, clears ? 0 : w);
  int32_t next = hvx_openwindow(30, 30, 200, 150, 0, 0, "next", nullptr);
  EXPECT_EQ(g_main_window_handle, clears ? next : w);
}

TEST(CloseRequest, AWindowWithoutHandlerIsDestroyedAndTheMainWindowStays) {
  int32_t main_window = hvx_openwindow(30, 30, 200, 150, 0, 0, "main", nullptr);
  int32_t w = hvx_openwindow(60, 60, 200, 150, 0, 0, "no handler", nullptr);
  ASSERT_TRUE(desktop::loop_until([w] { return desktop::shown(w); }));
  desktop::request_close(w);
  ASSERT_TRUE(desktop::loop_until([w] { return hvx_window_closed(w) == 1; }));
  EXPECT_EQ(hvx_window_closed(main_window), 0);
  EXPECT_EQ(g_main_window_handle, main_window);
}

TEST(CloseWindow, ClosingTheMainWindowMarksItClosed) {
  int32_t main_window = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t other = hvx_openwindow(10, 10, 100, 100, 0, 0, "other", nullptr);
  hvx_closewindow(main_window);
  EXPECT_EQ(hvx_lookup_window_platform(main_window), nullptr);
  EXPECT_EQ(hvx_window_closed(main_window), 1);
  EXPECT_EQ(hvx_window_closed(other), 0);
  EXPECT_EQ(g_main_window_handle,
            kClosingTheMainWindowClearsTheMainHandle.mine() ? 0 : main_window);
}

TEST(CloseWindow, KeepsTheClosedWindowsSlot) {
  hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t other = hvx_openwindow(10, 10, 100, 100, 0, 0, "other", nullptr);
  hvx_closewindow(other);
  EXPECT_EQ(hvx_openwindow(10, 10, 100, 100, 0, 0, "third", nullptr), 3);
}

// Unknown, zero and closed handles make the window calls do nothing.
TEST(CloseWindow, BadHandlesDoNothing) {
  int32_t stays = hvx_openwindow(10, 10, 100, 100, 0, 0, "stays", nullptr);
  int32_t closed = hvx_openwindow(10, 10, 50, 50, 0, 0, "closed", nullptr);
  hvx_closewindow(closed);
  for (int32_t handle : {0, -1, 999, INT32_MIN, closed}) {
    EXPECT_EQ(hvx_closewindow(handle), 0);
    EXPECT_EQ(take(GETCAPTION(handle)), "");
    EXPECT_EQ(take(SETCAPTION(handle, "x")), "");
    EXPECT_EQ(take(SETICON(handle, "missing.ico")), "");
    hvx_rastermode(handle, 6);
    EXPECT_EQ(hvx_lookup_window_platform(handle), nullptr);
  }
  EXPECT_NE(hvx_lookup_window_platform(stays), nullptr);
  EXPECT_EQ(g_main_window_handle, stays);
}

TEST(ShowWindow, HidesAndShowsTheWindowAndAnswersWhetherShown) {
  int32_t window = desktop::open_shown_window("show");
  EXPECT_EQ(hvx_showwindow(window, 0, 0), 0);
  if (kLoopPassShowsHiddenWindows.mine()) {
    EXPECT_TRUE(desktop::loop_until([window] { return desktop::shown(window); }));
  } else {
    desktop::loop_for(100);
    EXPECT_FALSE(desktop::shown(window));
  }
  EXPECT_EQ(hvx_showwindow(window, 1, 0), 1);
  EXPECT_TRUE(desktop::loop_until([window] { return desktop::shown(window); }));
  EXPECT_EQ(hvx_showwindow(window, 1, 77), 0) << "no such control";
  EXPECT_EQ(hvx_showwindow(999, 1, 0), 0);
  EXPECT_EQ(hvx_showwindow(0, 1, 0), 0);
  hvx_closewindow(window);
  EXPECT_EQ(hvx_showwindow(window, 1, 0), 0);
}

}  // namespace
