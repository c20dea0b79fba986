// Readable names for table cases: texts quoted (null as null), other
// fields as they print, so a failing case names its arguments.
#pragma once

#include <cstdio>
#include <ostream>

namespace hvxtest {

inline void describe_field(std::ostream* os, const char* text) {
  if (!text) {
    *os << "null";
    return;
  }
  *os << '"';
  for (const char* at = text; *at; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte >= 0x20 && byte < 0x7f && byte != '"') {
      *os << *at;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      *os << escaped;
    }
  }
  *os << '"';
}

template <typename Value>
void describe_field(std::ostream* os, const Value& value) {
  *os << value;
}

template <typename First, typename... Rest>
void describe(std::ostream* os, const First& first, const Rest&... rest) {
  describe_field(os, first);
  ((*os << ", ", describe_field(os, rest)), ...);
}

}  // namespace hvxtest
