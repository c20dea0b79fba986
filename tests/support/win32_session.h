// Driving the Win32 back end from a test the way a program's loop does.
#pragma once

#include <windows.h>

#include <functional>

namespace hvxtest::win32 {

// Dispatches every queued message of the thread without blocking.
void pump();

// Pumps until condition holds or timeout_ms passes; returns whether it held.
bool pump_until(const std::function<bool()>& condition, int timeout_ms = 5000);

// The top-level window of `thread` whose class and caption match (either
// may be null for any), or null.
HWND find_thread_window(DWORD thread, const char* window_class, const char* caption);

// Runs `act` on a helper thread once a top-level window of this thread with
// that class and caption appears (within timeout_ms); for answering the
// system's own modal dialogs, which block the test's thread.
class WindowResponder {
 public:
  WindowResponder(const char* window_class, const char* caption, std::function<void(HWND)> act,
                  int timeout_ms = 10000);
  ~WindowResponder();  // waits for the helper thread
  WindowResponder(const WindowResponder&) = delete;
  WindowResponder& operator=(const WindowResponder&) = delete;

  // The window it acted on, null when none appeared in time.
  HWND seen() const { return seen_; }

 private:
  static DWORD WINAPI run(void* self);
  const char* window_class_;
  const char* caption_;
  std::function<void(HWND)> act_;
  int timeout_ms_;
  DWORD owner_thread_;
  HWND seen_ = nullptr;
  HANDLE thread_ = nullptr;
};

}  // namespace hvxtest::win32
