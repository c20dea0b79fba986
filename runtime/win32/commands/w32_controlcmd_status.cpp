// Status bar commands: parts of right edges, part texts, docking.
#include <algorithm>

#include "core/operand_rules.h"
#include "core/window/backend.h"

#include <windows.h>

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
