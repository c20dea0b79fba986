// REPLACE$: splicing a replacement into a program's string variable.
#include <halvex/strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/readable_memory.h"

namespace {

// Highest user-space address plus one on x86-64 and AArch64 (48-bit).
constexpr uintptr_t user_space_end = uintptr_t{1} << 47;

struct replacement_text {
  const char* text;
  std::size_t length;
};

// The replacement arrives either as the text itself or as the address of a
// string variable holding it. It is taken as a variable only when the
// argument is pointer-aligned, its first eight bytes can be read without
// faulting, and they hold a non-null user-space address at which a whole
// string can be read; anything else is text. So a short text at the end of
// a page is never read past, and a text whose bytes spell no readable
// address is never misread; nothing faults on the way.
replacement_text replacement_of(const void* argument) {
  if (!argument) return {"", 0};
  const char* text = static_cast<const char*>(argument);
  uintptr_t held = 0;
  if (reinterpret_cast<uintptr_t>(argument) % alignof(const char*) == 0 &&
      hvx_read_own_memory(argument, &held, sizeof held) && held != 0 && held < user_space_end) {
    replacement_text variable{reinterpret_cast<const char*>(held), 0};
    if (hvx_measure_own_string(variable.text, &variable.length)) return variable;
  }
  return {text, std::strlen(text)};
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
  const replacement_text inserted = replacement_of(replacement);

  const std::size_t prefix_bytes = static_cast<std::size_t>(prefix);
  const std::size_t inserted_bytes = inserted.length;
  const std::size_t tail_bytes = std::strlen(tail);
  char* block = static_cast<char*>(std::malloc(prefix_bytes + inserted_bytes + tail_bytes + 1));
  if (!block) return old;
  std::memcpy(block, text, prefix_bytes);
  std::memcpy(block + prefix_bytes, inserted.text, inserted_bytes);
  std::memcpy(block + prefix_bytes + inserted_bytes, tail, tail_bytes + 1);
  *variable = block;
  return block;
}
