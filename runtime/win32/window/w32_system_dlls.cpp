#include "win32/window/w32_system_dlls.h"

#include <cstring>

HMODULE hvx_w32_load_system_dll(const char* file_name) {
  if (!file_name || !*file_name || std::strpbrk(file_name, "\\/:")) return nullptr;
  char path[MAX_PATH];
  UINT length = GetSystemDirectoryA(path, MAX_PATH);
  size_t name_length = std::strlen(file_name);
  if (length == 0 || length + 1 + name_length >= MAX_PATH) return nullptr;
  path[length] = '\\';
  std::memcpy(path + length + 1, file_name, name_length + 1);
  // A full path plus the altered search order keeps the DLL's own
  // dependencies in the system directory too.
  return LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

FARPROC hvx_w32_system_proc(const char* file_name, const char* proc_name) {
  HMODULE module = hvx_w32_load_system_dll(file_name);
  return (module && proc_name) ? GetProcAddress(module, proc_name) : nullptr;
}
