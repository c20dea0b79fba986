#include "3d/readers/file_bytes.h"

#include <cstdio>
#include <cstring>

#include "core/files/regular_file.h"

namespace {

// The check of a local path read whole; missing when the path does not fit.
hvx_file_check read_local(const char* path, std::vector<uint8_t>* bytes) {
  char local[kHvx3dPathSize];
  bytes->clear();
  if (!hvx3d_path_copy_local(path, local, sizeof local)) return hvx_file_check::missing;
  return hvx_read_regular_file(local, kHvx3dMaxFileSize, bytes);
}

// The name after the last "/" or backslash.
const char* file_name(const char* path) {
  const char* name = path;
  for (const char* at = path; *at; ++at) {
    if (*at == '/' || *at == '\\') name = at + 1;
  }
  return name;
}

hvx_file_check read_in_media(const char* dir, const char* name, std::vector<uint8_t>* bytes) {
  char path[kHvx3dPathSize];
  const int length = std::snprintf(path, sizeof path, "%smedia/%s", dir, name);
  if (length < 0 || static_cast<size_t>(length) >= sizeof path) return hvx_file_check::missing;
  return read_local(path, bytes);
}

bool read_and_filled(hvx_file_check check, const std::vector<uint8_t>& bytes) {
  return check == hvx_file_check::regular && !bytes.empty();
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
  return path && read_and_filled(read_local(path, bytes), *bytes);
}

bool hvx3d_read_model_file(const char* path, const char* start_dir, std::vector<uint8_t>* bytes) {
  if (!path) return false;
  hvx_file_check check = read_local(path, bytes);
  const char* name = file_name(path);
  if (check == hvx_file_check::missing) check = read_in_media("", name, bytes);
  if (check == hvx_file_check::missing && start_dir && *start_dir) {
    check = read_in_media(start_dir, name, bytes);
  }
  return read_and_filled(check, *bytes);
}
