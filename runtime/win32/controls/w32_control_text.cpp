#include <halvex/controls.h>

#include "win32/controls/w32_control_bitmap.h"
#include "win32/controls/w32_controls.h"
#include "win32/window/w32_new_text.h"

#include <cstring>

namespace {

// A push button breaks lines only with the multi-line style; buttons whose
// text has no line feed keep the style they have.
void allow_line_breaks(HWND control, const char* text) {
  if (!std::strchr(text, '\n') || !hvx_w32_has_class(control, "BUTTON")) return;
  LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
  if (!(style & BS_MULTILINE)) SetWindowLongPtrA(control, GWL_STYLE, style | BS_MULTILINE);
}

}  // namespace

extern "C" {

int32_t hvx_setcontroltext(int32_t window, int32_t id, const char* text) {
  hvx_control_record* control = hvx_find_live_control(window, id);
  if (!control) return 0;
  if (!text) text = "";
  if (hvx_w32_names_bitmap(text) && hvx_w32_show_bitmap(control, text)) return 1;
  auto* hwnd = static_cast<HWND>(control->platform);
  allow_line_breaks(hwnd, text);
  return SetWindowTextA(hwnd, text);
}

char* GetControlText(int32_t window, int32_t id) {
  hvx_control_record* control = hvx_find_live_control(window, id);
  if (!control) return hvx_w32_new_empty_text();
  auto* hwnd = static_cast<HWND>(control->platform);
  int length = GetWindowTextLengthA(hwnd);
  char* text = hvx_w32_new_text(static_cast<size_t>(length));
  if (text) GetWindowTextA(hwnd, text, length + 1);
  return text;
}

}  // extern "C"
