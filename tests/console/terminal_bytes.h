// What the console writes to a terminal, as the terminal receives it (the
// terminal turns each line feed into a carriage return and a line feed).
#pragma once

#include <string>

namespace hvxtest {

inline const std::string enter_bytes = "\033[?1049h\033[?25l\033[3J\033[2J\033[H";
inline const std::string restore_alt_bytes = "\033[0m\033[?25h\033[?1049l\r\n";
inline const std::string restore_plain_bytes = "\033[0m\033[?25h\r\n";

// Bytes as readable text for failure messages: \x1b and friends.
inline std::string visible(const std::string& bytes) {
  std::string text;
  for (unsigned char byte : bytes) {
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      text += static_cast<char>(byte);
    } else {
      static constexpr char hex[] = "0123456789abcdef";
      text += "\\x";
      text += hex[byte >> 4];
      text += hex[byte & 15];
    }
  }
  return text;
}

}  // namespace hvxtest
