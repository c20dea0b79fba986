// Where PRINT's bytes go: each back end supplies these four.
#pragma once

#include <cstddef>

// A single byte of the format or of a %c.
void hvx_print_put_byte(unsigned char byte);
// Digits and number text, written unchanged.
void hvx_print_put_text(const char* text, std::size_t length);
// The text of a %s, with the back end's code-page rule.
void hvx_print_put_string(const char* text);
// The call is over: flush, and in a terminal session erase the rest of a
// line the call left unfinished.
void hvx_print_end(bool unfinished_line);
