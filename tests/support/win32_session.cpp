#include "support/win32_session.h"

#include <utility>

#include <halvex/window.h>

#include "support/wait.h"

namespace hvxtest::win32 {

// Through the library's own pass, as a program's DOEVENTS: key presses
// reach the main window's handler there.
void pump() { hvx_wait_gui(0); }

bool pump_until(const std::function<bool()>& condition, int timeout_ms) {
  return wait_until(condition, timeout_ms, pump);
}

namespace {

struct Search {
  const char* window_class;
  const char* caption;
  HWND found;
};

bool matches(HWND window, const Search& search) {
  char text[256];
  if (search.window_class) {
    if (!GetClassNameA(window, text, sizeof text) || lstrcmpiA(text, search.window_class) != 0)
      return false;
  }
  if (search.caption) {
    GetWindowTextA(window, text, sizeof text);
    if (lstrcmpA(text, search.caption) != 0) return false;
  }
  return true;
}

BOOL CALLBACK visit(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  // TRUE goes on to the next window. The FALSE below ends the enumeration, so the first match is
  // kept.
  if (!matches(window, *search)) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

HWND find_thread_window(DWORD thread, const char* window_class, const char* caption) {
  Search search{window_class, caption, nullptr};
  EnumThreadWindows(thread, visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

WindowResponder::WindowResponder(const char* window_class, const char* caption,
                                 std::function<void(HWND)> act, int timeout_ms)
    : window_class_(window_class),
      caption_(caption),
      act_(std::move(act)),
      timeout_ms_(timeout_ms),
      owner_thread_(GetCurrentThreadId()) {
  // Started in the constructor's body, once the other members are set, because run reads them
  // straight away.
  thread_ = CreateThread(nullptr, 0, run, this, 0, nullptr);
}

WindowResponder::~WindowResponder() {
  if (!thread_) return;
  // The helper uses this object until it returns, so destruction waits for it, at worst for the
  // whole timeout plus the time act takes.
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
}

DWORD WINAPI WindowResponder::run(void* self) {
  auto* responder = static_cast<WindowResponder*>(self);
  HWND window = nullptr;
  wait_until(
      [&] {
        window = find_thread_window(responder->owner_thread_, responder->window_class_,
                                    responder->caption_);
        return window && IsWindowVisible(window);
      },
      responder->timeout_ms_);
  if (window) {
    // Stored before act runs, since act may end the dialog and let the owner thread go on.
    responder->seen_ = window;
    responder->act_(window);
  }
  return 0;
}

}  // namespace hvxtest::win32
