// Where the program lives on Linux: the link to its executable.
#include <unistd.h>

#include "core/start_path.h"

const char hvx_path_separators[] = "/";

bool hvx_program_file_name(char* buffer, std::size_t size) {
  const ssize_t length = readlink("/proc/self/exe", buffer, size - 1);
  if (length <= 0 || static_cast<std::size_t>(length) >= size - 1) return false;
  buffer[length] = '\0';
  return true;
}

bool hvx_working_directory(char* buffer, std::size_t size) {
  return getcwd(buffer, size) != nullptr;
}
