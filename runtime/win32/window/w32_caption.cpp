#include <windows.h>

#include "core/window/backend.h"
#include "win32/window/w32_new_text.h"
#include "win32/window/w32_window_state.h"

namespace {

char* window_text(HWND window) {
  int length = GetWindowTextLengthA(window);
  if (length <= 0) return nullptr;
  char* text = hvx_w32_new_text(static_cast<size_t>(length));
  if (!text) return nullptr;
  GetWindowTextA(window, text, length + 1);
  return text;
}

void send_icon(HWND window, HICON icon) {
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

}  // namespace

char* hvx_backend_caption(const hvx_window_record* record) {
  return window_text(hvx_w32_hwnd(record));
}

void hvx_backend_set_caption(const hvx_window_record* record, const char* text) {
  SetWindowTextA(hvx_w32_hwnd(record), text);
}

void hvx_backend_set_icon(const hvx_window_record* record, const char* path) {
  HANDLE icon = LoadImageA(nullptr, path, IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
  if (icon) send_icon(hvx_w32_hwnd(record), static_cast<HICON>(icon));
}
