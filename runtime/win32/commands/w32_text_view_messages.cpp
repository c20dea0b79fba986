// The native half of the text-view messages over multi-line edits.
#include <halvex/program.h>

#include <algorithm>
#include <string>

#include "core/strings/line_ends.h"
#include "core/window/backend.h"
#include "win32/controls/w32_edit_text.h"

namespace {

constexpr char kEventMask[] = "hvx-event-mask";

HWND text_view_of(void* object) {
  auto* hwnd = static_cast<HWND>(object);
  return (IsWindow(hwnd) && hvx_w32_is_multiline_edit(hwnd)) ? hwnd : nullptr;
}

// The first row on screen as a line of the program's text (a wrapped line
// shows on several rows).
std::size_t first_visible_offset(HWND edit) {
  LRESULT row = SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  LRESULT native = SendMessageA(edit, EM_LINEINDEX, static_cast<WPARAM>(row), 0);
  std::string text = hvx_w32_window_text(edit);
  return hvx_lf_text(text.substr(0, static_cast<std::size_t>(std::max<LRESULT>(native, 0)))).size();
}

int row_height(HWND edit) {
  HDC dc = GetDC(edit);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(edit, dc);
  return metrics.tmHeight;
}

}  // namespace

void* hvx_backend_message_text_view(intptr_t target, int32_t id) {
  if (id != 0) {
    hvx_control_record* control = hvx_find_live_control(static_cast<int32_t>(target), id);
    if (HWND view = control ? text_view_of(control->platform) : nullptr) return view;
  }
  return text_view_of(hvx_hwnd_resolve(static_cast<int32_t>(target)));
}

void hvx_backend_text_redraw(void* view) { InvalidateRect(static_cast<HWND>(view), nullptr, TRUE); }

intptr_t hvx_backend_swap_event_mask(void* view, intptr_t mask) {
  auto* edit = static_cast<HWND>(view);
  auto previous = reinterpret_cast<intptr_t>(GetPropA(edit, kEventMask));
  if (mask != 0) SetPropA(edit, kEventMask, reinterpret_cast<HANDLE>(mask));
  else RemovePropA(edit, kEventMask);
  return previous;
}

int32_t hvx_backend_text_first_visible_line(void* view) {
  auto* edit = static_cast<HWND>(view);
  std::string text = hvx_lf_text(hvx_w32_window_text(edit));
  return static_cast<int32_t>(hvx_line_of_offset(text, first_visible_offset(edit)));
}

int32_t hvx_backend_text_scroll_position(void* view) {
  auto* edit = static_cast<HWND>(view);
  return static_cast<int32_t>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0)) * row_height(edit);
}
