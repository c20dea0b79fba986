#include "core/window/menu_model.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/operand_rules.h"
#include "core/readable_memory.h"

extern "C" {
int32_t g_hvx_menu_target_window = 0;
}

namespace {

int32_t whole_decimal(const char* text) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
    return -1;
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t hvx_menu_item_id(intptr_t item) {
  if (item <= static_cast<intptr_t>(kHvxLargestNumberOperand)) return static_cast<int32_t>(item);
  const char* text = hvx_readable_text(static_cast<uintptr_t>(item));
  return text ? whole_decimal(text) : static_cast<int32_t>(static_cast<uint32_t>(item));
}
