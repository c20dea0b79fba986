// CONTROLCMD on this back end: which kind of control a command reaches, and
// the status bar and single-line edit commands.
#include <algorithm>

#include "core/operand_rules.h"
#include "core/window/backend.h"
#include "win32/controls/w32_controls.h"
#include "win32/controls/w32_edit_text.h"

#include <commctrl.h>

namespace {

constexpr int32_t kMaxParts = 32;

enum : int32_t { kSetParts = 0, kSetPartText = 1, kRedock = 2 };

void set_parts(HWND bar, int32_t count, intptr_t edges_operand) {
  count = std::clamp(count, 1, kMaxParts);
  int32_t edges[kMaxParts];
  if (!hvx_operand_int32s(edges_operand, edges, static_cast<std::size_t>(count)))
    std::fill_n(edges, count, -1);
  SendMessageA(bar, SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(edges));
}

// The part text: `data` when not empty, else `value`.
const char* part_text(intptr_t value, const char* data) {
  const char* given = hvx_operand_text(reinterpret_cast<uintptr_t>(data));
  if (given && *given) return given;
  given = hvx_operand_text(static_cast<uintptr_t>(value));
  return given ? given : "";
}

}  // namespace

hvx_command_target hvx_backend_command_target(const hvx_control_record* control) {
  auto* hwnd = static_cast<HWND>(control->platform);
  if (hvx_w32_has_class(hwnd, STATUSCLASSNAMEA)) return {hvx_command_kind::status_bar, hwnd};
  if (hvx_w32_is_multiline_edit(hwnd)) return {hvx_command_kind::text_view, hwnd};
  if (hvx_w32_has_class(hwnd, "EDIT")) return {hvx_command_kind::single_line_edit, hwnd};
  return {hvx_command_kind::other, hwnd};
}

intptr_t hvx_backend_status_bar_command(void* object, const hvx_control_command& c) {
  auto* bar = static_cast<HWND>(object);
  switch (c.command) {
    case kSetParts:
      set_parts(bar, c.index, c.value);
      break;
    case kSetPartText:
      SendMessageA(bar, SB_SETTEXTA, static_cast<WPARAM>(c.index),
                   reinterpret_cast<LPARAM>(part_text(c.value, c.data)));
      break;
    case kRedock:
      SendMessageA(bar, WM_SIZE, SIZE_RESTORED, 0);
      break;
    default:
      break;
  }
  return 0;
}

// No control of this back end is a list view yet: never reached.
intptr_t hvx_backend_list_view_command(void*, const hvx_control_command&) { return 0; }

void hvx_backend_limit_text(void* edit, int32_t limit) {
  SendMessageA(static_cast<HWND>(edit), EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
}
