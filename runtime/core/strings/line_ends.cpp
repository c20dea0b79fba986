#include "core/strings/line_ends.h"

#include <algorithm>

std::string hvx_lf_text(std::string_view text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') lf += text[i];
  return lf;
}

std::string hvx_crlf_text(std::string_view text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
    crlf += text[i];
  }
  return crlf;
}

std::size_t hvx_native_offset(std::string_view native, std::size_t offset) {
  std::size_t at = 0;
  for (std::size_t seen = 0; seen < offset && at < native.size(); ++seen)
    at += (native[at] == '\r' && at + 1 < native.size() && native[at + 1] == '\n') ? 2 : 1;
  return at;
}

std::size_t hvx_line_count(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::size_t hvx_line_of_offset(std::string_view text, std::size_t offset) {
  return hvx_line_count(text.substr(0, std::min(offset, text.size()))) - 1;
}

std::size_t hvx_line_start(std::string_view text, std::size_t line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < line; ++i) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return text.size();
    start = end + 1;
  }
  return start;
}

std::string_view hvx_line_text(std::string_view text, std::size_t line) {
  if (line >= hvx_line_count(text)) return {};
  std::size_t start = hvx_line_start(text, line);
  std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}
