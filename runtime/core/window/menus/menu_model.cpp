#include "core/window/menus/menu_model.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

#include "core/operand_rules.h"
#include "core/readable_memory.h"

extern "C" {
int32_t g_hvx_menu_target_window = 0;
}

namespace {

// By the record's slot: slots are never reused, so a state never passes to
// another window.
hvx_menu_state* g_states[HVX_MAX_WINDOWS];

int32_t whole_decimal(const char* text) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
    return -1;
  return static_cast<int32_t>(value);
}

}  // namespace

hvx_menu_state* hvx_menu_state_of(const hvx_window_record* record, bool create) {
  const int slot = record ? hvx_window_index(record) : -1;
  if (slot < 0 || slot >= HVX_MAX_WINDOWS) return nullptr;
  hvx_menu_state*& state = g_states[slot];
  if (!state && create) state = new (std::nothrow) hvx_menu_state{};
  return state;
}

const hvx_menu_entry* hvx_menu_find(const hvx_window_record* record, int32_t id) {
  const hvx_menu_state* state = hvx_menu_state_of(record, false);
  if (!state || id == 0) return nullptr;
  auto found = state->items.find(id);
  return found == state->items.end() ? nullptr : &found->second;
}

void hvx_menu_forget_items(hvx_menu_state& state) { state.items.clear(); }

int32_t hvx_menu_item_id(intptr_t item) {
  if (item <= static_cast<intptr_t>(kHvxLargestNumberOperand)) return static_cast<int32_t>(item);
  const char* text = hvx_readable_text(static_cast<uintptr_t>(item));
  return text ? whole_decimal(text) : static_cast<int32_t>(static_cast<uint32_t>(item));
}
