#include <halvex/controls.h>

#include "core/strings/line_ends.h"
#include "win32/controls/w32_control_bitmap.h"
#include "win32/controls/w32_controls.h"
#include "win32/controls/w32_edit_text.h"
#include "win32/window/w32_new_text.h"

#include <cstring>
#include <string>

namespace {

// A push button breaks lines only with the multi-line style; buttons whose
// text has no line feed keep the style they have.
void allow_line_breaks(HWND control, const char* text) {
  if (!std::strchr(text, '\n') || !hvx_w32_has_class(control, "BUTTON")) return;
  LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
  if (!(style & BS_MULTILINE)) SetWindowLongPtrA(control, GWL_STYLE, style | BS_MULTILINE);
}

// What the program reads: a multi-line edit's lines end in "\n".
std::string program_text(HWND control) {
  std::string text = hvx_w32_window_text(control);
  return hvx_w32_is_multiline_edit(control) ? hvx_lf_text(text) : text;
}

}  // namespace

extern "C" {

int32_t hvx_setcontroltext(int32_t window, int32_t id, const char* text) {
  hvx_control_record* control = hvx_find_live_control(window, id);
  if (!control) return 0;
  if (!text) text = "";
  if (hvx_w32_names_bitmap(text) && hvx_w32_show_bitmap(control, text)) return 1;
  auto* hwnd = static_cast<HWND>(control->platform);
  if (hvx_w32_is_multiline_edit(hwnd)) return SetWindowTextA(hwnd, hvx_crlf_text(text).c_str());
  allow_line_breaks(hwnd, text);
  return SetWindowTextA(hwnd, text);
}

char* GetControlText(int32_t window, int32_t id) {
  hvx_control_record* control = hvx_find_live_control(window, id);
  if (!control) return hvx_w32_new_empty_text();
  std::string text = program_text(static_cast<HWND>(control->platform));
  char* copy = hvx_w32_new_text(text.size());
  if (copy) std::memcpy(copy, text.data(), text.size());
  return copy;
}

}  // extern "C"
