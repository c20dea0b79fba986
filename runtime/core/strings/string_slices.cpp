// Left, right and middle slices, and trimming.
#include <cctype>
#include <cstring>

#include "core/strings/string_pools.h"
#include "core/strings/text_scan.h"

namespace {

constexpr std::size_t slice_capacity = decltype(hvx_slice_pool)::slot_bytes - 1;
constexpr std::size_t mid_buffer_bytes = 4096;

std::size_t capped_count(int64_t count) {
  return count < static_cast<int64_t>(slice_capacity) ? static_cast<std::size_t>(count)
                                                      : slice_capacity;
}

// The length of text, measured only as far as a slice from start of count
// bytes could reach (a count of 0 or less reaches as far as the cap): far
// enough to decide every rule that follows.
int64_t length_within(const char* text, int64_t start, int64_t count) {
  const int64_t reach = count > 0 ? static_cast<int64_t>(capped_count(count))
                                  : static_cast<int64_t>(slice_capacity) + 1;
  return static_cast<int64_t>(hvx_scan_length_within(text, static_cast<std::size_t>(start - 1 + reach)));
}

}  // namespace

extern "C" const char* hvx_left(const char* text, int32_t count) {
  char* slot = HVX_POOL_SLOT(hvx_slice_pool);
  if (!text || count <= 0) return hvx_copy_text(slot, "", 0);
  return hvx_copy_text(slot, text, hvx_scan_length_within(text, capped_count(count)));
}

extern "C" const char* hvx_right(const char* text, int32_t count) {
  char* slot = HVX_POOL_SLOT(hvx_slice_pool);
  if (!text || count <= 0) return hvx_copy_text(slot, "", 0);
  const std::size_t length = hvx_scan_length(text);
  const std::size_t taken = capped_count(count) < length ? capped_count(count) : length;
  return hvx_copy_text(slot, text + length - taken, taken);
}

extern "C" const char* hvx_mid(const char* text, int32_t start, int32_t count) {
  char* slot = HVX_POOL_SLOT(hvx_slice_pool);
  if (!text || start <= 0) return hvx_copy_text(slot, "", 0);
  const int64_t length = length_within(text, start, count);
  if (start - 1 >= length) return hvx_copy_text(slot, "", 0);
  const int64_t rest = length - start + 1;
  const int64_t wanted = (count <= 0 || int64_t{start} + count - 1 > length) ? rest : count;
  return hvx_copy_text(slot, text + start - 1, capped_count(wanted));
}

extern "C" const char* hvx_mid_string(const char* text, int32_t start, int32_t count) {
  static char buffer[mid_buffer_bytes];
  if (!text) return hvx_copy_text(buffer, "", 0);
  if (start < 1) start = 1;
  const int64_t length = length_within(text, start, count);
  if (start - 1 >= length) return hvx_copy_text(buffer, "", 0);
  const int64_t rest = length - start + 1;
  const int64_t wanted = (count >= 0 && count <= rest) ? count : rest;
  return hvx_copy_text(buffer, text + start - 1, capped_count(wanted));
}

extern "C" const char* hvx_ltrim(const char* text) {
  if (!text) return hvx_empty_str;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  return hvx_copy_capped(HVX_POOL_SLOT(hvx_ltrim_pool), text, decltype(hvx_ltrim_pool)::slot_bytes);
}
