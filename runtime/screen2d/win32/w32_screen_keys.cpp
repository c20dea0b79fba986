// The screen window's keys, GETKEY and WAITKEY, and Escape as GETKEYSTATE
// reads it while a screen is open.
#include <halvex/screen2d.h>

#include "core/handlers.h"
#include "screen2d/win32/w32_screen.h"

namespace {

constexpr int64_t kEscapeGraceMs = 2500;

uint8_t key_of_virtual_key(WPARAM vk) {
  switch (vk) {
    case VK_RETURN: return 13;
    case VK_SPACE: return 32;
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
      // Navigation and function keys all become the same '*', so a program can tell that one was
      // pressed but not which. 0 means the key is not reported from here.
      return '*';
    default:
      return vk >= VK_F1 && vk <= VK_F24 ? '*' : 0;
  }
}

uint8_t key_of_char(WPARAM ch) {
  if (ch >= 32 && ch <= 126) return static_cast<uint8_t>(ch);
  if (ch == 8 || ch == 27) return static_cast<uint8_t>(ch);
  // Line feed and carriage return both read as Enter, 13; other control characters are dropped.
  return ch == 10 || ch == 13 ? 13 : 0;
}

void on_key_down(WPARAM vk, LPARAM lparam) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (vk == VK_ESCAPE) {
    // Bit 30 says the key was already down, which marks auto-repeat. Ignoring it makes a held
    // Escape count as one press.
    bool repeat = (lparam & (1L << 30)) != 0;
    if (repeat) return;
    if (screen.escape_armed) screen.escape_latched = true;
    hvx_2d_store_key(27);
    return;
  }
  if (uint8_t key = key_of_virtual_key(vk)) hvx_2d_store_key(key);
}

bool escape_down() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

int32_t escape_state() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Tested before ok, since closing the own window clears ok and must still read as Escape. It
  // stays 1 until another screen is opened.
  if (screen.force_escape || screen.close_requested) return 1;
  if (!screen.ok) return -1;
  // A screen opened at 10000 ms answers 0 until 12500.
  if (hvx_2d_w32_now_ms() - screen.opened_ms < kEscapeGraceMs) return 0;
  if (!screen.escape_armed) {
    // An Escape still held from before must be seen released before it counts. The call that arms
    // also drops any latched press and answers 0.
    if (!escape_down()) screen.escape_armed = true;
    screen.escape_latched = false;
    return 0;
  }
  if (!screen.escape_latched) return 0;
  // Reading consumes the press, so one press gives 1 exactly once.
  screen.escape_latched = false;
  return 1;
}

}  // namespace

void hvx_2d_store_key(uint8_t key) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // There is one slot, not a queue: a newer key replaces an unread one. It is filled before the
  // handler is told, so the handler can already find the key.
  screen.key_pending = key;
  hvx_deliver_direct(screen.handler, HVX_MSG_CHAR);
}

bool hvx_2d_on_key_message(UINT message, WPARAM wparam, LPARAM lparam) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  switch (message) {
    case WM_KEYDOWN:
      if (screen.ok) on_key_down(wparam, lparam);
      return true;
    case WM_KEYUP:
      // A release seen here arms Escape without waiting for escape_state to poll it.
      if (wparam == VK_ESCAPE) screen.escape_armed = true;
      return true;
    case WM_CHAR:
      if (uint8_t key = screen.ok ? key_of_char(wparam) : 0) hvx_2d_store_key(key);
      return true;
    default:
      return false;
  }
}

int32_t hvx_2d_key_state(int32_t vk) { return vk == VK_ESCAPE ? escape_state() : -1; }

extern "C" {

const char* GETKEY(void) {
  static char text[2];
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.ok) return "";
  hvx_2d_dispatch(0, true);
  // With no key pending this is 0 and the result is an empty string. The buffer is static, so the
  // next call overwrites what an earlier result points to.
  text[0] = static_cast<char>(screen.key_pending);
  text[1] = 0;
  screen.key_pending = 0;
  return text;
}

void WAITKEY(int32_t interval_ms) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Clamped to 1 to 1000 ms: 0 would spin, and a long interval would delay messages.
  int32_t interval = interval_ms < 1 ? 1 : (interval_ms > 1000 ? 1000 : interval_ms);
  for (;;) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) ExitProcess(0);
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      // The queue is emptied before the keys are tested, so a waiting key message counts before
      // any sleep.
      continue;
    }
    // The key stays pending for GETKEY to fetch. Escape is read from the keyboard state, so it
    // ends the wait even when no message brought it.
    if (escape_down() || screen.key_pending) return;
    Sleep(static_cast<DWORD>(interval));
  }
}

}  // extern "C"
