#include "core/window/draw/print_text.h"
#include "core/strings/text_scan.h"

#include <cstring>

namespace {

constexpr std::size_t kMostBytes = 65535;
constexpr std::size_t kMostPageBytes = 65534;

// A line ends at a line feed, or at a carriage return that no line feed
// follows: CR LF counts once.
bool ends_line(const std::string& text, std::size_t at) {
  return text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

}  // namespace

hvx_print_text::hvx_print_text(const char* text, int32_t length)
    : text_(text, text ? hvx_scan_length_within(text, std::min<std::size_t>(static_cast<std::size_t>(length), kMostBytes)) : 0),
      lines_(1) {
  for (std::size_t at = 0; at < text_.size(); ++at)
    if (ends_line(text_, at)) ++lines_;
}

int32_t hvx_print_text::pages() const {
  return (lines_ + HVX_PRINT_LINES_PER_PAGE - 1) / HVX_PRINT_LINES_PER_PAGE;
}

std::string hvx_print_text::page(int32_t n) const {
  const int64_t first = static_cast<int64_t>(n) * HVX_PRINT_LINES_PER_PAGE;
  const int64_t last = first + HVX_PRINT_LINES_PER_PAGE;
  std::string out;
  int64_t line = 0;
  for (std::size_t at = 0; at < text_.size() && line < last; ++at) {
    if (line >= first) {
      if (out.size() >= kMostPageBytes) break;
      out.push_back(text_[at]);
    }
    if (ends_line(text_, at)) ++line;
  }
  return out;
}
