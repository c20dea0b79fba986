// Regular files on Windows: a disk file that is not a folder. Devices such
// as CON and NUL and named pipes are refused; opening the handle never
// waits for them.
#include "core/files/regular_file.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Folders open only with backup semantics; then they can be judged too.
HANDLE open_for(const char* path, DWORD access) {
  return CreateFileA(path, access, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                     nullptr);
}

bool is_regular(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

hvx_file_check check_handle(HANDLE file) {
  if (file == INVALID_HANDLE_VALUE) return hvx_file_check::missing;
  return is_regular(file) ? hvx_file_check::regular : hvx_file_check::refused;
}

bool read_to_end(HANDLE file, std::size_t limit, std::vector<uint8_t>* bytes) {
  uint8_t block[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, block, sizeof block, &got, nullptr)) return false;
    if (got == 0) return true;
    if (bytes->size() + got > limit) return false;
    bytes->insert(bytes->end(), block, block + got);
  }
}

bool mode_reads(const char* mode) { return mode[0] == 'r' || std::strchr(mode, '+'); }

}  // namespace

hvx_file_check hvx_check_regular_file(const char* path) {
  if (!path) return hvx_file_check::missing;
  HANDLE file = open_for(path, 0);
  const hvx_file_check check = check_handle(file);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return check;
}

hvx_file_check hvx_read_regular_file(const char* path, std::size_t limit,
                                     std::vector<uint8_t>* bytes) {
  bytes->clear();
  if (!path) return hvx_file_check::missing;
  HANDLE file = open_for(path, GENERIC_READ);
  hvx_file_check check = check_handle(file);
  if (check == hvx_file_check::regular && !read_to_end(file, limit, bytes)) {
    bytes->clear();
    check = hvx_file_check::refused;
  }
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return check;
}

// A device opened for reading is refused, as on Linux: reading CON as a
// file would wait for the keyboard.
std::FILE* hvx_open_file_stream(const char* path, const char* mode) {
  std::FILE* stream = std::fopen(path, mode);
  if (!stream || !mode_reads(mode)) return stream;
  HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  if (is_regular(file)) return stream;
  std::fclose(stream);
  errno = EPERM;
  return nullptr;
}
