// String functions of the Linux build: upper case, number pictures and
// repeated characters.
#include <halvex/strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/strings/string_pools.h"

namespace {

hvx_string_pool<4, 512> ucase_pool;
hvx_string_pool<4, 96> ubuf;

constexpr int widest_picture = 88;

int hash_run(const char* at) {
  int run = 0;
  while (run < widest_picture && at[run] == '#') ++run;
  return run;
}

// A new heap string of count copies of one byte; "" below 1, null when the
// block cannot be had.
const char* heap_fill(int32_t count, char byte) {
  const std::size_t length = count < 1 ? 0 : static_cast<std::size_t>(count);
  char* block = static_cast<char*>(std::malloc(length + 1));
  if (!block) return nullptr;
  std::memset(block, byte, length);
  block[length] = '\0';
  return block;
}

}  // namespace

extern "C" const char* UCASE$(const char* text) {
  char* slot =
      hvx_copy_capped(ucase_pool.take(), hvx_text_or_empty(text), decltype(ucase_pool)::slot_bytes);
  for (char* at = slot; *at; ++at) {
    *at = static_cast<char>(std::toupper(static_cast<unsigned char>(*at)));
  }
  return slot;
}

// "###" pads with blanks to the number of #, "0###" with zeros to the
// number of # after the 0; anything else prints the value plainly.
extern "C" const char* USING(const char* picture, int32_t value) {
  char* slot = ubuf.take();
  const bool zeros = picture && picture[0] == '0';
  const int run = !picture ? 0 : hash_run(zeros ? picture + 1 : picture);
  const int width = run > 0 ? run : 1;
  std::snprintf(slot, decltype(ubuf)::slot_bytes, zeros ? "%0*d" : "%*d", width, value);
  return slot;
}

extern "C" const char* SPACE$(int32_t count) { return heap_fill(count, ' '); }

extern "C" const char* STRING$(int32_t count, const char* text) {
  return heap_fill(count, text && *text ? *text : ' ');
}
