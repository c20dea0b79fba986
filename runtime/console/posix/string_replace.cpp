// REPLACE$: splicing a replacement into a program's string variable.
#include <halvex/strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/operand_rules.h"

namespace {

struct replacement_text {
  const char* text;
  std::size_t length;
};

// The replacement arrives either as the text itself or as the address of a
// string variable holding it; an unreadable one inserts nothing.
replacement_text replacement_of(const void* argument) {
  const char* text = hvx_operand_text(reinterpret_cast<uintptr_t>(argument));
  return text ? replacement_text{text, std::strlen(text)} : replacement_text{"", 0};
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
