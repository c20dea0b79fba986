#include <halvex/controls.h>

#include <algorithm>

#include "win32/commands/w32_listview.h"
#include "win32/controls/w32_controls.h"
#include <halvex/dialogs.h>
#include "core/operand_rules.h"

#include <commctrl.h>

namespace {

constexpr int32_t kMaxParts = 32;

enum : int32_t { kSetParts = 0, kSetPartText = 1, kRedock = 2, kLimitText = 9 };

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

void status_bar_command(HWND bar, int32_t command, int32_t index, intptr_t value,
                        const char* data) {
  switch (command) {
    case kSetParts:
      set_parts(bar, index, value);
      break;
    case kSetPartText:
      SendMessageA(bar, SB_SETTEXTA, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(part_text(value, data)));
      break;
    case kRedock:
      SendMessageA(bar, WM_SIZE, SIZE_RESTORED, 0);
      break;
    default:
      break;
  }
}

}  // namespace

extern "C" intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index,
                               intptr_t value, char* data) {
  hvx_control_record* control = hvx_find_live_control(window, hvx_operand_id(id));
  if (!control) return 0;
  auto* hwnd = static_cast<HWND>(control->platform);
  if (hvx_w32_is_list_view(hwnd))
    return hvx_w32_list_command(hwnd, hvx_w32_list_operands{command, index, value, data});
  if (hvx_w32_has_class(hwnd, STATUSCLASSNAMEA))
    status_bar_command(hwnd, command, index, value, data);
  else if (command == kLimitText)
    SendMessageA(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(std::max(index, 0)), 0);
  return 0;
}
