// 64-bit seeks on Windows, where fseek takes a 32-bit long.
#include "core/files/file_handles.h"

bool hvx_file_seek(std::FILE* stream, long long offset) {
  return _fseeki64(stream, offset, SEEK_SET) == 0;
}
