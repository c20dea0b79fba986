// Reading lines as numbers and as text. "\n", "\r\n" and a lone "\r" each
// end one line.
#include <halvex/files.h>
#include <halvex/program.h>
#include <halvex/strings.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/files/file_handles.h"
#include "core/files/stream_scan.h"

namespace {

constexpr int number_line_limit = 127;
constexpr int text_line_limit = 65535;
constexpr unsigned long long trace_interval_mask = 511;

char linebuf[text_line_limit + 1];
unsigned long long lines_read = 0;

// Converts as strtol does with a 32-bit long, on both builds.
int32_t line_value(const char* text) {
  const long long value = std::strtoll(text, nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

void count_line() {
  if ((lines_read++ & trace_interval_mask) != trace_interval_mask) return;
  char text[40];
  std::snprintf(text, sizeof text, "read line %llu", lines_read);
  hvx_trace(text);
}

// Reads one text line into linebuf; its length, or -1 at end of file.
int read_text_line(std::FILE* stream) {
  const auto length =
      static_cast<int>(hvx_stream_copy_line_part(stream, linebuf, text_line_limit));
  linebuf[length] = '\0';
  const int end = std::getc(stream);
  // A line cut at the limit keeps its rest for later; a line end right
  // after the cut still ends this line, or it would read as a line of its own.
  if (length == text_line_limit && end != '\n' && end != '\r') {
    if (end != EOF) std::ungetc(end, stream);
    return length;
  }
  if (end == '\r') {
    const int next = std::getc(stream);
    if (next != '\n' && next != EOF) std::ungetc(next, stream);
  }
  return (length == 0 && end == EOF) ? -1 : length;
}

}  // namespace

extern "C" int32_t hvx_read_line_int(void* file, int32_t* value) {
  std::FILE* stream = value ? hvx_file_stream(file, hvx_file_use::read) : nullptr;
  if (!stream) return 0;
  char line[number_line_limit + 1];
  int length = 0;
  int byte = EOF;
  // A "\r" ends the line and leaves a following "\n" for the next call.
  while (length < number_line_limit && (byte = std::getc(stream)) != EOF && byte != '\n' &&
         byte != '\r') {
    line[length++] = static_cast<char>(byte);
  }
  if (length == 0 && byte == EOF) return 0;
  line[length] = '\0';
  *value = line_value(line);
  return length;
}

extern "C" const char* hvx_read_line_str(void* file) {
  std::FILE* stream = hvx_file_stream(file, hvx_file_use::read);
  const int length = stream ? read_text_line(stream) : -1;
  if (length < 0) return nullptr;
  count_line();
  auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
  if (!copy) return hvx_empty_str;
  std::memcpy(copy, linebuf, static_cast<std::size_t>(length) + 1);
  return copy;
}
