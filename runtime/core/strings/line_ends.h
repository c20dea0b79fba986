// Texts whose lines end in "\r\n" (the native form of Win32 edits) seen as
// the program sees them, with "\n" line ends: offsets count characters and a
// line end as one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "\r\n" becomes "\n"; every other byte is kept.
std::string hvx_lf_text(std::string_view text);
// A "\n" not already after "\r" becomes "\r\n".
std::string hvx_crlf_text(std::string_view text);

// The offset in `native` of the character at `offset` in its "\n" form;
// past the end: the end.
std::size_t hvx_native_offset(std::string_view native, std::size_t offset);

// Lines of a text with "\n" line ends. There is always one line more than
// line ends; a line past the last starts at the end of the text.
std::size_t hvx_line_count(std::string_view text);
std::size_t hvx_line_of_offset(std::string_view text, std::size_t offset);
std::size_t hvx_line_start(std::string_view text, std::size_t line);
// The line without its line end; "" past the last.
std::string_view hvx_line_text(std::string_view text, std::size_t line);
