/* The text console: PRINT and INPUT on both builds; on Linux a full-screen
   session on the controlling terminal with INKEY$, LOCATE and COLOR; on
   Windows a console window of its own. */
#ifndef HALVEX_CONSOLE_H
#define HALVEX_CONSOLE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Linux: a session only when there is no display; Windows: attaches to or
   creates a console and clears it. The result carries no meaning. */
/// Opens the text console. Linux, without a display: a full-screen session on the controlling terminal (alternate screen, cursor hidden, keys unechoed and unbuffered for `INKEY$`), ended by `hvx_closeconsole`, a window opening, exit or SIGINT/SIGTERM. With a display it does nothing and PRINT goes to standard output.
/// @return No meaningful value.
/// @differs Windows attaches to the parent's console or creates one (80 x 30, code page 437, no line input or echo) and clears it.
/// @example hvx_openconsole();
int32_t hvx_openconsole(void);
/// Ends the console session and puts the terminal back as it was.
/// @differs Windows: does nothing.
/// @example hvx_closeconsole();
void hvx_closeconsole(void);

/* Runs a non-empty command through the shell and waits for it. */
/// Runs a command through the shell and waits for it; its exit status is discarded.
/// @param command the command line
/// @bad Null or "": nothing.
/// @example "ls -l"
void SYSTEM(const char* command);

/* PRINT: printf-like items (%d %u %x %o %c %s %e %f %g %%), flushed per
   call. An empty or null format prints one line feed. */
/// PRINT: writes the format with its items, then flushes. Items: %d %u %x %o %c %s (null prints nothing), %e %f %g (all as %g), %%; "%" before any other character prints nothing. In a Linux console session the rest of a line left unfinished is cleared.
/// @return No meaningful value.
/// @bad Null or "" format: one line feed.
/// @differs Linux translates %s bytes from 0x80 up from code page 437 to UTF-8 on a terminal (`HVX_CP437_UTF8`: "1" always, other values never); Windows only with `HVX_CP437_UTF8=1` on a console.
/// @example hvx_print("Score: %d\n", 100);
int32_t hvx_print(const char* format, ...);
/// PRINT of one text item.
/// @bad Null text: nothing.
/// @example "Hello"
void hvx_print_str(const char* text);
/// PRINT of one integer item, in decimal.
/// @param value the number
/// @return No meaningful value.
/// @example hvx_print_int(-42);
int32_t hvx_print_int(int32_t value);
/// PRINT's line end: one line feed.
/// @return No meaningful value.
/// @example hvx_print_newline();
int32_t hvx_print_newline(void);
/* INPUT: one line without its line feed, at most 1023 bytes; "" at end of
   input. The buffer is overwritten by the next call. */
/// INPUT: prints the prompt, then reads one line from standard input without its line feed (at most 1023 bytes; the rest of a longer line comes with the next INPUT).
/// @return The line in a buffer the next call overwrites; "" at end of input. In a Linux console session it returns at once with what was typed.
/// @example const char* name = hvx_input("Name? ");
const char* hvx_input(const char* prompt);

#ifdef _WIN32
/* Exit hook: keeps a console the program is alone on open until a key. */
/// Exit hook: when the program is alone on a console it made, prints "Press any key to close..." and waits for a key, so that its output can be read.
/// @bad Nothing when `HVX_NO_EXIT_PAUSE` begins with "1" or other processes share the console.
/// @example hvx_win_pause_if_orphan_console();
void hvx_win_pause_if_orphan_console(void);
#else
/* The next typed byte, or "" at once when none is waiting. */
/// The next typed byte, without waiting; "Q", "q" and "/" overtake earlier keys in the queue. Works in and out of a console session.
/// @return A one-byte string in a buffer the next call overwrites; "" when nothing is waiting or standard input is not a terminal.
/// @example const char* key = INKEY$();
const char* INKEY$(void);
/// Moves the terminal cursor: writes ESC [ row ; column H to the console.
/// @param row terminal row, as the terminal counts (from 1)
/// @param column terminal column, from 1
/// @return "".
/// @example LOCATE(1, 1);
const char* LOCATE(int32_t row, int32_t column);
/// Sets the terminal colours: writes ESC [ 30+foreground ; 40+background m.
/// @param foreground colour 0..7 (only the low three bits count)
/// @param background colour 0..7 (only the low three bits count)
/// @return "".
/// @example COLOR(2, 0);
const char* COLOR(int32_t foreground, int32_t background);
/// Sounds the terminal bell (BEL on standard output).
/// @return 1.
/// @example Beep();
int32_t Beep(void);
/// Accepted for programs written for Windows; does nothing.
/// @param console ignored
/// @param info ignored
/// @return 1.
/// @example SetConsoleCursorInfo(NULL, NULL);
int32_t SetConsoleCursorInfo(void* console, const void* info);
/// Accepted; does nothing.
/// @return 0.
/// @example locate();
int32_t locate(void);

/// Opens the console session on the terminal (what `hvx_openconsole` does without a display).
/// @return No meaningful value.
/// @example hvx_console_open_posix();
int32_t hvx_console_open_posix(void);
/// Ends the console session and restores every descriptor and terminal setting it changed.
/// @example hvx_console_close_posix();
void hvx_console_close_posix(void);
/// Exit hook: writes the sequence that shows the cursor again and leaves the alternate screen.
/// @example hvx_console_shutdown_tty();
void hvx_console_shutdown_tty(void);
/// Puts standard input (or the terminal, when standard input is not one) into unechoed, unbuffered, non-blocking mode.
/// @return No meaningful value.
/// @example hvx_console_ensure_stdin_raw();
int32_t hvx_console_ensure_stdin_raw(void);
/// Moves the bytes typed so far into the key queue `INKEY$` reads.
/// @example hvx_console_poll_input();
void hvx_console_poll_input(void);
/* 1 for 800 ms after a byte of Q, X, Z or / arrived, else 0; -1 outside
   0..255 or while the keyboard is not raw. */
/// A key state for terminal programs: a key counts as held for 800 ms after its last byte.
/// @param vk 81 Q, 88 X, 90 Z, 191 /; other codes are never held
/// @return 1 when held, else 0; -1 outside 0..255 or while the keyboard is not raw.
/// @example int32_t quit = hvx_console_vt_getkeystate(81);
int32_t hvx_console_vt_getkeystate(int32_t vk);
/// Where console output is written.
/// @return The file descriptor: the terminal's own when output could not be pointed at it, else 1.
/// @example int fd = hvx_console_output_fd();
int hvx_console_output_fd(void);
/// Whether console output goes to a descriptor of its own rather than standard output.
/// @return 1 when it does, else 0.
/// @example int32_t direct = hvx_console_using_tty_redir();
int32_t hvx_console_using_tty_redir(void);
/* 1 while a session opened by hvx_openconsole is in force. */
/// 1 while a console session opened by `hvx_openconsole` is in force, else 0.
/// @example if (hvx_console_tty_active) LOCATE(1, 1);
extern int32_t hvx_console_tty_active;
#endif

#ifdef __cplusplus
}
#endif

#endif
