#include "core/window/dialogs/file_filter.h"

#include <cstring>

namespace {

constexpr std::size_t kPatternBytes = 255;

std::vector<std::string> split_patterns(const std::string& list) {
  std::vector<std::string> patterns;
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) patterns.push_back(list.substr(start, std::min(end - start, kPatternBytes)));
    start = end + 1;
  }
  return patterns;
}

}  // namespace

std::vector<hvx_file_filter> hvx_parse_file_filter(const char* filter) {
  std::vector<hvx_file_filter> filters;
  const std::string text = filter ? filter : "";
  std::size_t at = 0;
  for (;;) {
    const std::size_t bar = text.find('|', at);
    if (bar == std::string::npos) break;
    std::size_t list_end = text.find('|', bar + 1);
    const bool last = list_end == std::string::npos || text.compare(list_end, 2, "||") == 0;
    if (list_end == std::string::npos) list_end = text.size();
    hvx_file_filter pair{text.substr(at, bar - at), {}};
    pair.patterns = split_patterns(text.substr(bar + 1, list_end - bar - 1));
    if (!pair.name.empty() && !pair.patterns.empty()) filters.push_back(std::move(pair));
    if (last) break;
    at = list_end + 1;
  }
  return filters;
}
