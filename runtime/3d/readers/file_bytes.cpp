#include "3d/readers/file_bytes.h"

#include <cstdio>
#include <cstring>

namespace {

// The open file of a local path, or null when the path does not fit.
std::FILE* open_local(const char* path) {
  char local[kHvx3dPathSize];
  if (!hvx3d_path_copy_local(path, local, sizeof local)) return nullptr;
  return std::fopen(local, "rb");
}

bool read_open_file(std::FILE* file, std::vector<uint8_t>* bytes) {
  bytes->clear();
  uint8_t block[65536];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
    if (bytes->size() + got > kHvx3dMaxFileSize) break;
    bytes->insert(bytes->end(), block, block + got);
  }
  const bool whole = !std::ferror(file) && std::feof(file) && !bytes->empty();
  std::fclose(file);
  if (!whole) bytes->clear();
  return whole;
}

// The name after the last "/" or backslash.
const char* file_name(const char* path) {
  const char* name = path;
  for (const char* at = path; *at; ++at) {
    if (*at == '/' || *at == '\\') name = at + 1;
  }
  return name;
}

std::FILE* open_in_media(const char* dir, const char* name) {
  char path[kHvx3dPathSize];
  const int length = std::snprintf(path, sizeof path, "%smedia/%s", dir, name);
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) return nullptr;
  return open_local(path);
}

}  // namespace

int32_t hvx3d_path_copy_local(const char* path, char* buffer, size_t size) {
  if (!buffer || size == 0) return 0;
  buffer[0] = '\0';
  if (!path) return 0;
  size_t at = 0;
  for (; path[at] && at + 1 < size; ++at) buffer[at] = path[at] == '\\' ? '/' : path[at];
  buffer[at] = '\0';
  return path[at] == '\0';
}

bool hvx3d_read_file(const char* path, std::vector<uint8_t>* bytes) {
  std::FILE* file = path ? open_local(path) : nullptr;
  return file && read_open_file(file, bytes);
}

bool hvx3d_read_model_file(const char* path, const char* start_dir, std::vector<uint8_t>* bytes) {
  if (!path) return false;
  std::FILE* file = open_local(path);
  const char* name = file_name(path);
  if (!file) file = open_in_media("", name);
  if (!file && start_dir && *start_dir) file = open_in_media(start_dir, name);
  return file && read_open_file(file, bytes);
}
