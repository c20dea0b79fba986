// Plain text printed in pages of 60 lines.
#pragma once

#include <cstdint>
#include <string>

constexpr int HVX_PRINT_LINES_PER_PAGE = 60;

// The text a print job holds: at most 65535 bytes, never past the text's end.
class hvx_print_text {
 public:
  hvx_print_text(const char* text, int32_t length);

  int32_t pages() const;
  // Lines 60 n to 60 n + 59 with their line ends, at most 65534 bytes.
  std::string page(int32_t n) const;

 private:
  std::string text_;
  int32_t lines_;
};
