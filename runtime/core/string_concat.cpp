// Concatenation and heap copies.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/string_pools.h"

namespace {

// Slot selection that never hands back one of the arguments, so nested
// concatenations do not overwrite their own input.
template <typename Pool, typename Take>
char* slot_other_than(Take take, const char* left, const char* right) {
  char* slot = take();
  for (int tried = 1; tried < Pool::slot_count && (slot == left || slot == right); ++tried) {
    slot = take();
  }
  return slot;
}

char* append_target(std::size_t need, const char* left, const char* right) {
  using small_pool = decltype(hvx_append_pool);
  using large_pool = decltype(hvx_append_pool_lg);
  if (need <= small_pool::slot_bytes) {
    return slot_other_than<small_pool>([] { return HVX_POOL_SLOT(hvx_append_pool); }, left, right);
  }
  if (need <= large_pool::slot_bytes) {
    return slot_other_than<large_pool>([] { return HVX_POOL_SLOT(hvx_append_pool_lg); }, left,
                                       right);
  }
  char* block = static_cast<char*>(std::malloc(need));
  if (!block) {
    std::fprintf(stderr, "hvx_append: memory allocation failed (need %zu)\n", need);
  }
  return block;
}

}  // namespace

extern "C" const char* hvx_append(const char* left, const char* right) {
  left = hvx_text_or_empty(left);
  right = hvx_text_or_empty(right);
  const std::size_t left_length = hvx_text_length(left);
  const std::size_t right_length = hvx_text_length(right);
  char* target = append_target(left_length + right_length + 1, left, right);
  if (!target) return hvx_empty_str;
  // Only slot starts are kept apart from the arguments; memmove keeps an
  // argument pointing elsewhere into the slot from overlapping undefinedly.
  std::memmove(target, left, left_length);
  std::memmove(target + left_length, right, right_length);
  target[left_length + right_length] = '\0';
  if (left_length + right_length < decltype(hvx_append_pool_lg)::slot_bytes) {
    hvx_note_result(target, left_length + right_length);
  }
  return target;
}

extern "C" const char* hvx_str_dup(const char* text) {
  text = hvx_text_or_empty(text);
  const std::size_t length = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (!copy) return hvx_empty_str;
  return hvx_copy_text(copy, text, length);
}
