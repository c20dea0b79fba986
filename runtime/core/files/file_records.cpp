// Fixed-length records by number.
#include <halvex/files.h>

#include "core/files/file_handles.h"

extern "C" void hvx_bfile_transfer(void* file, int32_t record, void* buffer, int32_t length,
                                   int32_t write) {
  if (!buffer || record <= 0 || length <= 0) return;
  std::FILE* stream = hvx_file_stream(file, write ? hvx_file_use::write : hvx_file_use::read);
  // In 64 bits: records past 2 GiB are common in large files.
  const long long offset = (static_cast<long long>(record) - 1) * length;
  if (!stream || !hvx_file_seek(stream, offset)) return;
  const auto size = static_cast<std::size_t>(length);
  if (write) {
    std::fwrite(buffer, 1, size, stream);
  } else {
    std::fread(buffer, 1, size, stream);
  }
}

extern "C" void GET(void* file, int32_t record, void* buffer, int32_t length) {
  hvx_bfile_transfer(file, record, buffer, length, 0);
}

extern "C" void PUT(void* file, int32_t record, const void* data, int32_t length) {
  hvx_bfile_transfer(file, record, const_cast<void*>(data), length, 1);
}
