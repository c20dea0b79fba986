// What each console back end provides to the portable console: where
// PRINT's bytes go, how code page 437 text is shown, and the session a
// program opens and closes. The entry points themselves are written once,
// in the portable files, and call these.
#pragma once

#include <cstddef>

// PRINT's sink. A single byte of the format or of a %c.
void hvx_print_put_byte(unsigned char byte);
// Text written unchanged: digits, number text, and %s text that needs no
// code-page translation.
void hvx_print_put_text(const char* text, std::size_t length);
// Whether %s text holding bytes from 0x80 up goes out as the code page 437
// characters' Unicode form (the back end's rule, asked at each %s).
bool hvx_print_translates_cp437();
// That text in its Unicode form; false when it could not be written so,
// and then nothing was written.
bool hvx_print_put_cp437(const char* text, std::size_t length);
// The call is over: flush, and in a terminal session erase the rest of a
// line the call left unfinished.
void hvx_print_end(bool unfinished_line);

// INPUT's line when the back end reads the console's keys itself rather
// than the standard input stream: as fgets would leave it, with Enter
// ending it as a line feed. False when standard input is not read so; the
// stream is read then.
bool hvx_console_read_typed_line(char* line, std::size_t size);

// hvx_openconsole and hvx_closeconsole: the platform's console session.
void hvx_console_platform_open();
void hvx_console_platform_close();
