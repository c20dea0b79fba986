#include "core/strings/string_pools.h"
#include "core/strings/text_scan.h"

#include <cstring>

extern "C" const char hvx_empty_str[] = "";

hvx_string_pool<16, 4096> hvx_slice_pool;
hvx_string_pool<64, 65536> hvx_append_pool;
hvx_string_pool<16, 524288> hvx_append_pool_lg;
hvx_string_pool<32, 64> hvx_str_pool;
hvx_string_pool<4, 512> hvx_ltrim_pool;

hvx_latest_result g_hvx_latest_result;

char* hvx_copy_text(char* target, const char* text, std::size_t count) {
  std::memcpy(target, text, count);
  target[count] = '\0';
  return target;
}

char* hvx_copy_capped(char* target, const char* text, std::size_t capacity) {
  return hvx_copy_text(target, text, hvx_scan_length_within(text, capacity - 1));
}
