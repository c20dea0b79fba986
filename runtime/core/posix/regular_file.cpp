// Regular files on Linux: opened with O_NONBLOCK, so that a FIFO without a
// writer answers at once, and judged by fstat of what was opened, so that
// nothing can swap the file in between.
#include "core/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

struct open_flags {
  int flags;
  bool reads;
};

// The open(2) flags of an fopen mode; false for a mode fopen refuses.
bool flags_of(const char* mode, open_flags* out) {
  bool plus = false;
  int extra = 0;
  for (const char* at = mode + 1; *at; ++at) {
    plus = plus || *at == '+';
    extra |= *at == 'x' ? O_EXCL : (*at == 'e' ? O_CLOEXEC : 0);
  }
  const int access = (plus ? O_RDWR : (mode[0] == 'r' ? O_RDONLY : O_WRONLY)) | extra;
  switch (mode[0]) {
    case 'r': *out = {access, true}; return true;
    case 'w': *out = {access | O_CREAT | O_TRUNC, plus}; return true;
    case 'a': *out = {access | O_CREAT | O_APPEND, plus}; return true;
    default: return false;
  }
}

int open_without_waiting(const char* path, int flags) {
  return open(path, flags | O_NONBLOCK | O_NOCTTY, 0666);
}

// Reads and writes block again once the file is known to be one that may.
bool blocking_again(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// The descriptor of a regular file, its status in info, else -1 with errno
// set (EISDIR for a folder, EPERM for a FIFO, device or socket).
int open_regular(const char* path, int flags, struct stat* info) {
  const int fd = open_without_waiting(path, flags);
  if (fd < 0) return -1;
  if (fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
    const int error = S_ISDIR(info->st_mode) ? EISDIR : EPERM;
    close(fd);
    errno = error;
    return -1;
  }
  return blocking_again(fd) ? fd : (close(fd), -1);
}

bool read_to_end(int fd, std::size_t limit, std::vector<uint8_t>* bytes) {
  uint8_t block[65536];
  for (;;) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got == 0) return true;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes->size() + static_cast<std::size_t>(got) > limit) return false;
    bytes->insert(bytes->end(), block, block + got);
  }
}

}  // namespace

hvx_file_check hvx_check_regular_file(const char* path) {
  struct stat info{};
  if (!path || stat(path, &info) != 0) return hvx_file_check::missing;
  return S_ISREG(info.st_mode) ? hvx_file_check::regular : hvx_file_check::refused;
}

hvx_file_check hvx_read_regular_file(const char* path, std::size_t limit,
                                     std::vector<uint8_t>* bytes) {
  bytes->clear();
  struct stat info{};
  const int fd = path ? open_regular(path, O_RDONLY | O_CLOEXEC, &info) : -1;
  if (fd < 0) return errno == EISDIR || errno == EPERM ? hvx_file_check::refused
                                                       : hvx_file_check::missing;
  const auto size = static_cast<uint64_t>(info.st_size);
  if (size <= limit) bytes->reserve(size);
  const bool whole = size <= limit && read_to_end(fd, limit, bytes);
  close(fd);
  if (!whole) bytes->clear();
  return whole ? hvx_file_check::regular : hvx_file_check::refused;
}

// A FIFO or device opened for reading is refused, not opened without
// blocking: a program reading it as a file would wait in its first read.
std::FILE* hvx_open_file_stream(const char* path, const char* mode) {
  open_flags how{};
  if (!flags_of(mode, &how)) {
    errno = EINVAL;
    return nullptr;
  }
  struct stat info{};
  const int fd =
      how.reads ? open_regular(path, how.flags, &info) : open_without_waiting(path, how.flags);
  if (fd < 0) return nullptr;
  if (!how.reads && !blocking_again(fd)) {
    close(fd);
    return nullptr;
  }
  std::FILE* stream = fdopen(fd, mode);
  if (!stream) close(fd);
  return stream;
}
