#include <halvex/controls.h>

#include <algorithm>

#include "win32/w32_controls.h"
#include <halvex/dialogs.h>
#include "core/readable_memory.h"

#include <commctrl.h>

namespace {

constexpr uintptr_t kLargestNumber = 65535;  // larger operands may be addresses
constexpr int32_t kMaxParts = 32;

enum : int32_t { kSetParts = 0, kSetPartText = 1, kRedock = 2, kLimitText = 9 };

// An id above 65535 is the address of the id when the memory there can be
// read; any other value (an unreadable one too) is the id itself.
int32_t decode_id(intptr_t operand) {
  int32_t id = static_cast<int32_t>(operand);
  int32_t held = 0;
  if (static_cast<uintptr_t>(operand) > kLargestNumber &&
      hvx_read_own_memory(reinterpret_cast<const void*>(operand), &held, sizeof held))
    id = held;
  return id == 0 ? -1 : id;
}

void set_parts(HWND bar, int32_t count, intptr_t edges_operand) {
  count = std::clamp(count, 1, kMaxParts);
  int32_t edges[kMaxParts];
  std::fill_n(edges, count, -1);
  auto address = static_cast<uintptr_t>(edges_operand);
  if (address > kLargestNumber &&
      !hvx_read_own_memory(reinterpret_cast<const void*>(address), edges, sizeof(int32_t) * count))
    std::fill_n(edges, count, -1);
  SendMessageA(bar, SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(edges));
}

// The part text: `data` when not empty, else `value` as a readable text.
const char* part_text(intptr_t value, const char* data) {
  if (data && *data) return data;
  auto address = static_cast<uintptr_t>(value);
  const char* text = address > kLargestNumber ? hvx_readable_text(address) : nullptr;
  return text ? text : "";
}

// `index` is the part count for kSetParts but the part number for kSetPartText; `value` is the
// edge list or the fallback text.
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
  hvx_control_record* control = hvx_w32_native_control(window, decode_id(id));
  if (!control) return 0;
  auto* hwnd = static_cast<HWND>(control->platform);
  if (hvx_w32_has_class(hwnd, STATUSCLASSNAMEA))
    status_bar_command(hwnd, command, index, value, data);
  else if (command == kLimitText)
    SendMessageA(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(std::max(index, 0)), 0);
  return 0;
}
