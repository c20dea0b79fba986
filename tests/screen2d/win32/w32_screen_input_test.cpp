// Real input into the Win32 2D screen through SendInput: the keys only
// Win32 gives a text, the Escape grace (on a stepped clock), closing the screen window,
// and ATTACHSCREEN to a program window.
#include <gtest/gtest.h>

#include <halvex.h>

#include <string>

#include "screen2d/screen_clock.h"
#include "screen2d/win32/w32_screen_session.h"
#include "support/handler_log.h"
#include "support/win32_key_input.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

using namespace hvxtest::screen2d;
using hvxtest::win32::pump_until;

// The time in microseconds. It moves only when a case adds to it or the library sleeps through
// fake_sleep, which returns at once: a sleep of 5 ms adds 5000.
int64_t g_fake_us = 0;
int64_t fake_now() { return g_fake_us; }
void fake_sleep(int32_t ms) { g_fake_us += static_cast<int64_t>(ms) * 1000; }

// A screen in front, on a clock the case steps.
class Win32ScreenInput : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fake_us = 1'000'000'000;
    hvx_2d_set_clock(fake_now, fake_sleep);
    hvxtest::handler_calls().clear();
  }
  void TearDown() override {
    CLOSESCREEN();
    hvx_2d_set_clock(nullptr, nullptr);
  }
  static bool in_front() {
    SetForegroundWindow(screen_window());
    return pump_until([] { return GetForegroundWindow() == screen_window(); });
  }
  static void tap(WORD vk) {
    hvxtest::win32::key_down(vk);
    hvxtest::win32::key_up(vk);
  }
  // GETKEY's next non-empty answer, pumping as a program's loop would.
  static std::string next_key() {
    std::string key;
    pump_until([&] { return !(key = GETKEY()).empty(); });
    return key;
  }
};

TEST_F(Win32ScreenInput, ArrowsAndFunctionKeysReadAsAStar) {
  ASSERT_EQ(CREATESCREEN(320, 240, 32, hvxtest::recording_handler), 0);
  ASSERT_TRUE(in_front());
  tap(VK_RIGHT);
  EXPECT_EQ(next_key(), "*");
  tap(VK_F2);
  EXPECT_EQ(next_key(), "*");
  EXPECT_EQ(GETKEY(), std::string());
}

TEST_F(Win32ScreenInput, EscapeHeldThroughOpeningIsIgnoredAndALaterPressReadsOnce) {
  {
    // Escape stays down until this block ends, through the opening, a frame and one more second on
    // the stepped clock.
    hvxtest::win32::HeldKey held(VK_ESCAPE);
    ASSERT_EQ(CREATESCREEN(320, 240, 32, nullptr), 0);
    ASSERT_TRUE(in_front());
    EXPECT_EQ(GETKEYSTATE(27), 0);
    FLIP(1);
    g_fake_us += 1'000'000;
    EXPECT_EQ(GETKEYSTATE(27), 0);
  }
  FLIP(1);
  EXPECT_EQ(GETKEYSTATE(27), 0);
  // With the second above, at least 2.6 s have passed since the opening. The old press must not
  // surface now that the key is up.
  g_fake_us += 1'600'000;  // past the grace
  EXPECT_EQ(GETKEYSTATE(27), 0);
  tap(VK_ESCAPE);
  // The read that answers 1 also uses up the press, so the check after the loop expects 0.
  EXPECT_TRUE(pump_until([] {
    FLIP(1);
    return GETKEYSTATE(27) == 1;
  }));
  EXPECT_EQ(GETKEYSTATE(27), 0);
}

TEST_F(Win32ScreenInput, ClosingTheScreenWindowReadsAsEscapeAndTellsTheHandler) {
  ASSERT_EQ(CREATESCREEN(320, 240, 32, hvxtest::recording_handler), 0);
  ASSERT_TRUE(in_front());
  tap('A');
  EXPECT_EQ(next_key(), "a");
  EXPECT_GE(hvxtest::calls_with(HVX_MSG_CHAR), 1);
  PostMessageA(screen_window(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(pump_until([] { return FLIP(1) == 0 && GETKEYSTATE(27) == 1; }));
  EXPECT_EQ(hvxtest::calls_with(HVX_MSG_CLOSE), 1);
  EXPECT_EQ(GETKEYSTATE(27), 1);
}

// The rate is 1,000,000 divided by the microseconds since the last flip, with the fraction cut:
// 20,000 gives 50, 3,000 gives 333 and a whole minute gives 0. The first flip has nothing to
// measure from and answers 0.
TEST_F(Win32ScreenInput, RateComesFromTheTimeBetweenFlips) {
  ASSERT_EQ(CREATESCREEN(320, 240, 32, nullptr), 0);
  EXPECT_EQ(FLIP(1), 0);
  g_fake_us += 20'000;
  EXPECT_EQ(FLIP(1), 50);
  g_fake_us += 3'000;
  EXPECT_EQ(FLIP(1), 333);
  g_fake_us += 60'000'000;
  EXPECT_EQ(FLIP(1), 0);
}

TEST_F(Win32ScreenInput, PrintOnTheScreenUsesTheTextCanvas) {
  // A buffer of the display's size keeps text positions equal to screen positions, which the pixel
  // search below relies on.
  ASSERT_EQ(CREATESCREEN(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 32, nullptr), 0);
  FILLSCREEN(0);
  FLIP(1);
  SETFONT(0, "", 20, 700, 0, 0);
  MOVE(0, 30, 40);
  FRONTPEN(0, rgb(0, 255, 0));
  // No FLIP follows before the search, so the text must reach the window by itself.
  hvx_print_to_window(0, "MMMMMMMM");
  auto seen = [] {
    for (int x = 30; x < 130; ++x)
      for (int y = 40; y < 70; ++y)
        if (hvxtest::win32::screen_pixel(screen_window(), x, y) == kGreen) return true;
    return false;
  };
  EXPECT_TRUE(pump_until(seen));
  // The next frame renders over it.
  FLIP(1);
  EXPECT_TRUE(pump_until([&] { return !seen(); }));
}

TEST_F(Win32ScreenInput, OwnTeardownIsNoClose) {
  ASSERT_EQ(CREATESCREEN(320, 240, 32, hvxtest::recording_handler), 0);
  CLOSESCREEN();
  EXPECT_EQ(GETKEYSTATE(27), 0);
  EXPECT_EQ(hvxtest::calls_with(HVX_MSG_CLOSE), 0);
  EXPECT_EQ(screen_window(), nullptr);
}

TEST_F(Win32ScreenInput, AttachedWindowIsPaintedFromTheBackBufferUntilDestroyed) {
  // Made with new because the case destroys it halfway, while the screen is still attached.
  auto* window = new hvxtest::win32::ProgramWindow(200, 150);
  ASSERT_TRUE(window->wait_for_foreground());
  SIZE client = window->client_size();
  // With 0, 0 the buffer takes the size of the window's client area, as the next two checks show.
  ASSERT_EQ(ATTACHSCREEN(window->handle, 0, 0), 0);
  EXPECT_EQ(hvx_2d_screen_width(), client.cx);
  EXPECT_EQ(hvx_2d_screen_height(), client.cy);
  FILLSCREEN(rgb(255, 0, 0));
  DrawRect(10, 10, 20, 20, rgb(0, 0, 255));
  FLIP(1);
  HWND hwnd = window->hwnd();
  // Copied out now because the object is deleted before the handle is tried again.
  const int32_t handle = window->handle;
  EXPECT_TRUE(hvxtest::win32::screen_shows(hwnd, 50, 50, kRed));
  // A repaint the system asks for comes from the back buffer too.
  InvalidateRect(hwnd, nullptr, TRUE);
  // Paints immediately, with no FLIP in between.
  UpdateWindow(hwnd);
  EXPECT_TRUE(hvxtest::win32::screen_shows(hwnd, 15, 15, kBlue));
  EXPECT_TRUE(hvxtest::win32::screen_shows(hwnd, 50, 50, kRed));
  delete window;
  // Losing the attached window ends the screen: the size falls back to 640, Escape is not
  // reported, and the old handle is refused.
  EXPECT_EQ(FLIP(1), 0);
  EXPECT_EQ(hvx_2d_screen_width(), 640);
  EXPECT_EQ(GETKEYSTATE(27), 0);
  EXPECT_EQ(ATTACHSCREEN(handle, 0, 0), -1);
}

}  // namespace
