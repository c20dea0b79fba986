// Where the program lives on Windows: its module's file name.
#include <windows.h>

#include "core/start_path.h"

const char hvx_path_separators[] = "\\/";

bool hvx_program_file_name(char* buffer, std::size_t size) {
  const DWORD length = GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(size));
  return length > 0 && length < size;
}

bool hvx_working_directory(char* buffer, std::size_t size) {
  const DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(size), buffer);
  return length > 0 && length < size;
}
