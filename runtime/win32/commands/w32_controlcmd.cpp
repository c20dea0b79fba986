// CONTROLCMD on this back end: which kind of control a command reaches, and
// the single-line edit command.
#include "core/window/backend.h"
#include "win32/commands/w32_listview.h"
#include "win32/controls/w32_controls.h"
#include "win32/controls/w32_edit_text.h"

#include <commctrl.h>

hvx_command_target hvx_backend_command_target(const hvx_control_record* control) {
  auto* hwnd = static_cast<HWND>(control->platform);
  if (hvx_w32_is_list_view(hwnd)) return {hvx_command_kind::list_view, hwnd};
  if (hvx_w32_has_class(hwnd, STATUSCLASSNAMEA)) return {hvx_command_kind::status_bar, hwnd};
  if (hvx_w32_is_multiline_edit(hwnd)) return {hvx_command_kind::text_view, hwnd};
  if (hvx_w32_has_class(hwnd, "EDIT")) return {hvx_command_kind::single_line_edit, hwnd};
  return {hvx_command_kind::other, hwnd};
}

intptr_t hvx_backend_list_view_command(void* list, const hvx_control_command& c) {
  return hvx_w32_list_command(static_cast<HWND>(list), c);
}

void hvx_backend_limit_text(void* edit, int32_t limit) {
  SendMessageA(static_cast<HWND>(edit), EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}
