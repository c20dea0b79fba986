// Finding the list behind a control, and its form.
#include <windows.h>

#include <commctrl.h>

#include "win32/commands/w32_listview.h"
#include "win32/controls/w32_controls.h"

bool hvx_w32_is_list_view(HWND control) { return hvx_w32_has_class(control, WC_LISTVIEWA); }

bool hvx_w32_is_line_list(HWND list) {
  return (GetWindowLongA(list, GWL_STYLE) & LVS_NOCOLUMNHEADER) != 0;
}

intptr_t hvx_w32_list_command(HWND list, const hvx_w32_list_operands& c) {
  return hvx_w32_is_line_list(list) ? hvx_w32_text_list_command(list, c)
                                    : hvx_w32_tree_list_command(list, c);
}
