// Concatenation and heap copies.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/strings/string_pools.h"
#include "core/strings/text_scan.h"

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

// Results too long for the small pool: the large pool, else the heap.
[[gnu::noinline, gnu::cold]] char* long_append_target(std::size_t need, const char* left,
                                                     const char* right) {
  using large_pool = decltype(hvx_append_pool_lg);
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

char* append_target(std::size_t need, const char* left, const char* right) {
  using small_pool = decltype(hvx_append_pool);
  if (need > small_pool::slot_bytes) return long_append_target(need, left, right);
  return slot_other_than<small_pool>([] { return HVX_POOL_SLOT(hvx_append_pool); }, left, right);
}

// Loads the first and the last Width bytes of count (Width <= count <=
// 2 * Width) before storing either, so source and target may overlap.
template <std::size_t Width>
void move_ends(char* target, const char* source, std::size_t count) {
  char head[Width], tail[Width];
  std::memcpy(head, source, Width);
  std::memcpy(tail, source + count - Width, Width);
  std::memcpy(target, head, Width);
  std::memcpy(target + count - Width, tail, Width);
}

// Moves count bytes that may overlap the target (an argument may point into
// the middle of the slot taken). Game loops join short pieces: up to 64
// bytes a few register-wide moves do it, without a call into the C library.
[[gnu::always_inline]] inline void move_piece(char* target, const char* source,
                                              std::size_t count) {
  if (count > 64) {
    std::memmove(target, source, count);
  } else if (count > 32) {
    move_ends<32>(target, source, count);
  } else if (count >= 16) {
    move_ends<16>(target, source, count);
  } else if (count >= 8) {
    move_ends<8>(target, source, count);
  } else if (count >= 4) {
    move_ends<4>(target, source, count);
  } else if (count > 0) {
    const char first = source[0], middle = source[count / 2], last = source[count - 1];
    target[0] = first;
    target[count / 2] = middle;
    target[count - 1] = last;
  }
}

}  // namespace

extern "C" const char* hvx_append(const char* left, const char* right) {
  left = hvx_text_or_empty(left);
  right = hvx_text_or_empty(right);
  const std::size_t left_length = hvx_text_length(left);
  const std::size_t right_length = hvx_text_length(right);
  char* target = append_target(left_length + right_length + 1, left, right);
  if (!target) return hvx_empty_str;
  move_piece(target, left, left_length);
  move_piece(target + left_length, right, right_length);
  target[left_length + right_length] = '\0';
  if (left_length + right_length < decltype(hvx_append_pool_lg)::slot_bytes) {
    hvx_note_result(target, left_length + right_length);
  }
  return target;
}

extern "C" const char* hvx_str_dup(const char* text) {
  text = hvx_text_or_empty(text);
  const std::size_t length = hvx_scan_length(text);
  char* copy = static_cast<char*>(std::malloc(length + 1));
  if (!copy) return hvx_empty_str;
  return hvx_copy_text(copy, text, length);
}
