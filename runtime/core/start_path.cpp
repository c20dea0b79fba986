// The start directory: the program's folder with a trailing separator,
// computed on first use and kept for the process.
#include <halvex/system.h>

#include <cstring>

#include "core/start_path.h"

namespace {

constexpr std::size_t start_path_size = 1024;

char start_path[start_path_size];
bool start_path_known = false;
wchar_t wide_start_path[start_path_size];

// Cuts the name after its folder part; false when it has none.
bool keep_folder(char* path) {
  for (const char* separator = hvx_path_separators; *separator; ++separator) {
    char* last = std::strrchr(path, *separator);
    if (last) {
      last[1] = '\0';
      return true;
    }
  }
  path[0] = '\0';
  return false;
}

void end_with_separator(char* path) {
  const std::size_t length = std::strlen(path);
  if (length == 0 || length + 1 >= start_path_size) return;
  if (std::strchr(hvx_path_separators, path[length - 1])) return;
  path[length] = hvx_path_separators[0];
  path[length + 1] = '\0';
}

void find_start_path() {
  if (!hvx_program_file_name(start_path, start_path_size) || !keep_folder(start_path)) {
    if (!hvx_working_directory(start_path, start_path_size - 1)) start_path[0] = '\0';
  }
  end_with_separator(start_path);
}

}  // namespace

extern "C" const char* hvx_getstartpath(void) {
  if (!start_path_known) {
    find_start_path();
    start_path_known = true;
  }
  return start_path;
}

extern "C" const wchar_t* GETSTARTPATHW(void) {
  const char* path = hvx_getstartpath();
  std::size_t i = 0;
  for (; path[i] && i + 1 < start_path_size; ++i) {
    wide_start_path[i] = static_cast<wchar_t>(static_cast<unsigned char>(path[i]));
  }
  wide_start_path[i] = L'\0';
  return wide_start_path;
}
