#include "3d/readers/texture_file.h"

#include <cstring>
#include <vector>

#include "3d/readers/file_bytes.h"
#include "3d/readers/texture_dds.h"
#include "3d/readers/texture_tga.h"

namespace {

using decoder = uint8_t* (*)(const uint8_t*, size_t, int32_t*, int32_t*);

bool same_ignoring_case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    const char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a + 32) : *a;
    if (x != *b) return false;
  }
  return *a == *b;
}

decoder decoder_for(const char* path) {
  const char* dot = std::strrchr(path, '.');
  if (!dot) return nullptr;
  if (same_ignoring_case(dot, ".dds")) return hvx3d_load_dds_rgba;
  if (same_ignoring_case(dot, ".tga")) return hvx3d_load_tga_rgba;
  return nullptr;
}

}  // namespace

uint8_t* hvx3d_decode_texture_file(const char* path, int32_t* width, int32_t* height) {
  if (!path || !width || !height) return nullptr;
  std::vector<uint8_t> bytes;
  const decoder decode = decoder_for(path);
  if (!decode || !hvx3d_read_file(path, &bytes)) return nullptr;
  return decode(bytes.data(), bytes.size(), width, height);
}
