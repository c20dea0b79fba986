// JOTTER under Wine: the module runs its loop while a user opens Help with
// its mnemonic, picks About, answers the box by a real click and closes
// the window; the program's body returns 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include <halvex.h>

#include "core/program_state.h"
#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/win32_session.h"

int __halvex_program_start();  // the module's body

namespace {

HWND main_hwnd() { return static_cast<HWND>(hvx_lookup_window_platform(g_main_window_handle)); }

void tap(WORD vk) {
  hvxtest::win32::key_down(vk);
  hvxtest::win32::key_up(vk);
}

bool g_keys_sent = false;
bool g_box_seen = false;
DWORD g_started = 0;

// On the program's thread, from its own message loop: Alt+H, A once the
// window is in front, and the close once the box has been answered. A run
// that stops early ends the test.
void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
  HWND window = main_hwnd();
  if (!g_keys_sent && window && IsWindowVisible(window)) {
    if (GetForegroundWindow() != window) {
      SetForegroundWindow(window);
    } else {
      g_keys_sent = true;
      hvxtest::win32::key_down(VK_MENU);
      tap('H');
      hvxtest::win32::key_up(VK_MENU);
      tap('A');
    }
  } else if (g_box_seen && !FindWindowA("#32770", "About Jotter")) {
    PostMessageA(window, WM_CLOSE, 0, 0);  // nothing typed: it closes at once
  }
  if (GetTickCount() - g_started > 60000) {
    std::fprintf(stderr, "the run never ended (keys sent %d, box seen %d)\n", g_keys_sent,
                 g_box_seen);
    ExitProcess(1);
  }
}

TEST(JotterWin32, PicksAboutFromItsMenuAndClosesWithStatusZero) {
  // The box runs a modal loop on the program's thread: it is answered from
  // a helper thread once it is up.
  hvxtest::win32::WindowResponder box("#32770", "About Jotter", [](HWND dialog) {
    g_box_seen = true;
    Sleep(100);
    hvxtest::win32::click_centre(GetDlgItem(dialog, IDOK));
  }, 30000);
  g_started = GetTickCount();
  UINT_PTR timer = SetTimer(nullptr, 0, 100, tick);
  EXPECT_EQ(__halvex_program_start(), 0);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(g_box_seen);
}

}  // namespace
