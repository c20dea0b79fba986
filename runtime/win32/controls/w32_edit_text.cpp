#include "win32/controls/w32_edit_text.h"

#include "win32/controls/w32_controls.h"

bool hvx_w32_is_multiline_edit(HWND control) {
  return hvx_w32_has_class(control, "EDIT") &&
         (GetWindowLongPtrA(control, GWL_STYLE) & ES_MULTILINE) != 0;
}

std::string hvx_w32_window_text(HWND control) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)), '\0');
  if (!text.empty())
    text.resize(static_cast<std::size_t>(GetWindowTextA(control, text.data(),
                                                        static_cast<int>(text.size()) + 1)));
  return text;
}
