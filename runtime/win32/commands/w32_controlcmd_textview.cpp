// The native text-view operations of rich and multi-line edits: offsets and
// lines are those of the program's "\n" text, mapped onto the edit's
// "\r\n" text where a message takes a native offset.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/strings/line_ends.h"
#include "core/window/backend.h"
#include "win32/controls/w32_edit_text.h"

namespace {

HWND edit_of(void* view) { return static_cast<HWND>(view); }

std::string lines_of(void* view) { return hvx_lf_text(hvx_w32_window_text(edit_of(view))); }

}  // namespace

int32_t hvx_backend_text_length(void* view) {
  return static_cast<int32_t>(lines_of(view).size());
}

int32_t hvx_backend_text_line_count(void* view) {
  return static_cast<int32_t>(hvx_line_count(lines_of(view)));
}

void hvx_backend_text_copy_line(void* view, int32_t line, char* data, std::size_t size) {
  if (!data || size == 0) return;
  std::string text = lines_of(view);
  std::string_view wanted = hvx_line_text(text, static_cast<std::size_t>(line));
  std::size_t length = std::min(wanted.size(), size - 1);
  std::memcpy(data, wanted.data(), length);
  std::memset(data + length, 0, size - length);
}

int32_t hvx_backend_text_line_of(void* view, int32_t offset) {
  return static_cast<int32_t>(hvx_line_of_offset(lines_of(view), static_cast<std::size_t>(offset)));
}

int32_t hvx_backend_text_line_start(void* view, int32_t line) {
  return static_cast<int32_t>(hvx_line_start(lines_of(view), static_cast<std::size_t>(line)));
}

// The anchor goes at the end, so the caret sits at the start; the edit
// scrolls to show it.
void hvx_backend_text_select(void* view, int32_t low, int32_t high) {
  std::string native = hvx_w32_window_text(edit_of(view));
  WPARAM anchor = hvx_native_offset(native, static_cast<std::size_t>(high));
  LPARAM caret = static_cast<LPARAM>(hvx_native_offset(native, static_cast<std::size_t>(low)));
  SendMessageA(edit_of(view), EM_SETSEL, anchor, caret);
  SendMessageA(edit_of(view), EM_SCROLLCARET, 0, 0);
}

// Replacing the selection works in a read-only edit too, as the command
// must; WM_CLEAR would not.
void hvx_backend_text_delete_selection(void* view) {
  SendMessageA(edit_of(view), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
}
