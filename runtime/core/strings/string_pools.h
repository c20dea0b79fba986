// The rotating result pools of the string functions. A result stays intact
// until its pool has handed out as many further slots as it has.
#pragma once

#include <halvex/strings.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/strings/text_scan.h"

// The latest result written to the append or number pools, with its
// length, so the usual chain s = s + t need not measure s again. Their
// writers record each result here, and handing a slot out again forgets it.
struct hvx_latest_result {
  const char* text;
  std::size_t length;
};
extern hvx_latest_result g_hvx_latest_result;

inline void hvx_note_result(const char* text, std::size_t length) {
  g_hvx_latest_result = {text, length};
}

// Short texts (the usual pieces of a line) are measured in place, without a
// call into the C library.
inline std::size_t hvx_text_length(const char* text) {
  const hvx_latest_result& latest = g_hvx_latest_result;
  if (text == latest.text && text[latest.length] == '\0') return latest.length;
  constexpr std::size_t measured_in_place = 16;
  for (std::size_t length = 0; length < measured_in_place; ++length) {
    if (!text[length]) return length;
  }
  return measured_in_place + hvx_scan_length(text + measured_in_place);
}

template <int Slots, int Bytes>
struct hvx_string_pool {
  static_assert((Slots & (Slots - 1)) == 0, "slot counts are powers of two");
  static constexpr int slot_count = Slots;
  static constexpr std::size_t slot_bytes = Bytes;
  // Slots of a page or more are spaced one cache line further apart, so
  // their starts do not all fall into the same cache set.
  static constexpr std::size_t slot_stride = Bytes + (Bytes >= 4096 ? 64 : 0);

  alignas(64) char slot[Slots][slot_stride];
  int32_t counter;  // never reset; only its low bits pick the slot

  char* take() {
    char* next = slot[static_cast<uint32_t>(counter) & (Slots - 1)];
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    if (next == g_hvx_latest_result.text) g_hvx_latest_result = {};
    return next;
  }
};

extern hvx_string_pool<16, 4096> hvx_slice_pool;
extern hvx_string_pool<64, 65536> hvx_append_pool;
extern hvx_string_pool<16, 524288> hvx_append_pool_lg;
extern hvx_string_pool<32, 64> hvx_str_pool;
extern hvx_string_pool<4, 512> hvx_ltrim_pool;

// The Windows build selects slots through its exported slot functions.
#ifdef _WIN32
#define HVX_POOL_SLOT(pool) pool##_slot()
#else
#define HVX_POOL_SLOT(pool) pool.take()
#endif

// A null string counts as "".
inline const char* hvx_text_or_empty(const char* text) { return text ? text : ""; }

// Copies count bytes of text and a NUL into target; returns target.
char* hvx_copy_text(char* target, const char* text, std::size_t count);

// Copies at most capacity - 1 bytes of text, stopping at its NUL.
char* hvx_copy_capped(char* target, const char* text, std::size_t capacity);
