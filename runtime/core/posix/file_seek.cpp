// 64-bit seeks on Linux.
#include <sys/types.h>

#include "core/files/file_handles.h"

bool hvx_file_seek(std::FILE* stream, long long offset) {
  return fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0;
}
