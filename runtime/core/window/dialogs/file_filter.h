// The Win32 filter string of a file request: "Name|*.a;*.b|Other|*.c||".
#pragma once

#include <string>
#include <vector>

struct hvx_file_filter {
  std::string name;
  std::vector<std::string> patterns;  // each at most 255 bytes
};

// The named pairs with patterns, in order; pairs after "||" are ignored,
// pairs without a name or without patterns are skipped. Null gives none.
std::vector<hvx_file_filter> hvx_parse_file_filter(const char* filter);
