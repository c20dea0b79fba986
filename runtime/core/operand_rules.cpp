#include "core/operand_rules.h"

#include <cstring>

#include "core/readable_memory.h"

namespace {

// Highest user-space address plus one on x86-64 and AArch64 (48-bit).
constexpr uintptr_t kUserSpaceEnd = uintptr_t{1} << 47;

bool is_number(uintptr_t operand) { return operand <= kHvxLargestNumberOperand; }

// The string a string variable at operand holds, or null. `measured` is the
// length of a readable string at operand (or none): its bytes are read
// without another check.
const char* string_variable(uintptr_t operand, const std::size_t* measured) {
  uintptr_t held = 0;
  if (operand % alignof(const char*) != 0) return nullptr;
  if (measured && *measured + 1 >= sizeof held)
    std::memcpy(&held, reinterpret_cast<const void*>(operand), sizeof held);
  else if (!hvx_read_own_memory(reinterpret_cast<const void*>(operand), &held, sizeof held))
    return nullptr;
  if (held == 0 || held >= kUserSpaceEnd) return nullptr;
  return hvx_readable_text(held);
}

}  // namespace

int32_t hvx_operand_id(intptr_t operand) {
  if (operand == 0) return -1;
  // The sign is tested before the cast, which would turn a negative id into a huge address.
  if (operand < 0 || is_number(static_cast<uintptr_t>(operand)))
    return static_cast<int32_t>(operand);
  int32_t held = 0;
  if (hvx_read_own_memory(reinterpret_cast<const void*>(operand), &held, sizeof held))
    return held;
  return static_cast<int32_t>(static_cast<uint32_t>(operand));
}

// A text of eight bytes or more is measured once and its head read as a
// possible string variable without a second check.
const char* hvx_operand_text(uintptr_t operand) {
  if (is_number(operand)) return nullptr;
  auto* text = reinterpret_cast<const char*>(operand);
  std::size_t length = 0;
  bool readable = hvx_measure_own_string(text, &length);
  if (const char* held = string_variable(operand, readable ? &length : nullptr)) return held;
  return readable ? text : nullptr;
}

const char* hvx_operand_text_or(intptr_t value, const char* data) {
  if (const char* text = hvx_operand_text(static_cast<uintptr_t>(value))) return text;
  const char* text = hvx_operand_text(reinterpret_cast<uintptr_t>(data));
  return text ? text : "";
}

bool hvx_operand_int32s(intptr_t operand, int32_t* values, std::size_t count) {
  auto address = static_cast<uintptr_t>(operand);
  if (is_number(address) || count == 0) return false;
  return hvx_read_own_memory(reinterpret_cast<const void*>(address), values,
                             count * sizeof(int32_t));
}

std::size_t hvx_operand_buffer_size(intptr_t value, std::size_t fallback) {
  if (value < 0) return 0;
  if (value == 0 || !is_number(static_cast<uintptr_t>(value))) return fallback;
  return static_cast<std::size_t>(value);
}
