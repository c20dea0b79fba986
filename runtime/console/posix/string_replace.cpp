// REPLACE$: splicing a replacement into a program's string variable.
#include <halvex/strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/posix/memory_probe.h"

namespace {

// Highest user-space address plus one on x86-64 and AArch64 (48-bit).
constexpr uintptr_t user_space_end = uintptr_t{1} << 47;

// The replacement arrives either as the text itself or as the address of a
// string variable holding it. It is taken as a variable only when the
// argument is pointer-aligned, its first eight bytes can be read without
// faulting, and they hold a non-null user-space address whose first byte
// can be read too; anything else is text. So a short text near the end of
// a page, or one whose bytes only look like an address, is never misread.
const char* replacement_text(const void* argument) {
  if (!argument) return "";
  const char* as_text = static_cast<const char*>(argument);
  if (reinterpret_cast<uintptr_t>(argument) % alignof(const char*) != 0) return as_text;
  uintptr_t held = 0;
  if (!hvx_read_own_memory(argument, &held, sizeof held)) return as_text;
  if (held == 0 || held >= user_space_end) return as_text;
  char first;
  const char* target = reinterpret_cast<const char*>(held);
  return hvx_read_own_memory(target, &first, 1) ? target : as_text;
}

}  // namespace

extern "C" const char* REPLACE$(const char** variable, int32_t start, int32_t count,
                                const void* replacement) {
  if (!variable) return nullptr;
  const char* old = *variable;
  const char* text = old ? old : "";
  // Positions are taken in 64 bits: start and count near 2^31 must neither
  // wrap nor reach outside the text.
  const int64_t length = static_cast<int64_t>(std::strlen(text));
  const int64_t prefix = start <= 0 ? 0 : (start - 1 < length ? start - 1 : length);
  const int64_t removed = count < 0 ? 0 : count;
  const char* tail = prefix + removed <= length ? text + prefix + removed : "";
  const char* inserted = replacement_text(replacement);

  const std::size_t prefix_bytes = static_cast<std::size_t>(prefix);
  const std::size_t inserted_bytes = std::strlen(inserted);
  const std::size_t tail_bytes = std::strlen(tail);
  char* block = static_cast<char*>(std::malloc(prefix_bytes + inserted_bytes + tail_bytes + 1));
  if (!block) return old;
  std::memcpy(block, text, prefix_bytes);
  std::memcpy(block + prefix_bytes, inserted, inserted_bytes);
  std::memcpy(block + prefix_bytes + inserted_bytes, tail, tail_bytes + 1);
  *variable = block;
  return block;
}
