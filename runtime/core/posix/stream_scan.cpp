// Line parts on Linux: searched straight in the stream's read buffer, as
// gnulib's stream helpers do with the GNU C library's FILE, instead of a
// call for each byte. The library runs on one thread: no stream lock.
#include <algorithm>
#include <cstring>

#include "core/files/stream_scan.h"

namespace {

// The first "\n" or "\r" in [begin, end), or end.
const char* find_line_end(const char* begin, const char* end) {
  const auto size = static_cast<std::size_t>(end - begin);
  const void* feed = std::memchr(begin, '\n', size);
  const char* limit = feed ? static_cast<const char*>(feed) : end;
  const void* carriage = std::memchr(begin, '\r', static_cast<std::size_t>(limit - begin));
  return carriage ? static_cast<const char*>(carriage) : limit;
}

bool is_line_end(int byte) { return byte == '\n' || byte == '\r'; }

// Takes the next byte through the C library, which refills the buffer;
// false at a line end (pushed back) or at the end of the stream.
bool copy_one(std::FILE* stream, char* target) {
  const int byte = getc_unlocked(stream);
  if (byte == EOF) return false;
  if (is_line_end(byte)) {
    ungetc(byte, stream);
    return false;
  }
  *target = static_cast<char>(byte);
  return true;
}

}  // namespace

std::size_t hvx_stream_copy_line_part(std::FILE* stream, char* target, std::size_t limit) {
  std::size_t copied = 0;
  while (copied < limit) {
    char* begin = stream->_IO_read_ptr;
    if (begin >= stream->_IO_read_end) {
      if (!copy_one(stream, target + copied)) break;
      ++copied;
      continue;
    }
    const std::size_t room = std::min<std::size_t>(stream->_IO_read_end - begin, limit - copied);
    char* at = begin + (find_line_end(begin, begin + room) - begin);
    std::memcpy(target + copied, begin, static_cast<std::size_t>(at - begin));
    copied += static_cast<std::size_t>(at - begin);
    stream->_IO_read_ptr = at;
    if (at < begin + room) break;
  }
  return copied;
}
