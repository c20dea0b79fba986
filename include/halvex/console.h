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
int32_t hvx_openconsole(void);
void hvx_closeconsole(void);

/* Runs a non-empty command through the shell and waits for it. */
void SYSTEM(const char* command);

/* PRINT: printf-like items (%d %u %x %o %c %s %e %f %g %%), flushed per
   call. An empty or null format prints one line feed. */
int32_t hvx_print(const char* format, ...);
void hvx_print_str(const char* text);
int32_t hvx_print_int(int32_t value);
int32_t hvx_print_newline(void);
/* INPUT: one line without its line feed, at most 1023 bytes; "" at end of
   input. The buffer is overwritten by the next call. */
const char* hvx_input(const char* prompt);

#ifdef _WIN32
/* Exit hook: keeps a console the program is alone on open until a key. */
void hvx_win_pause_if_orphan_console(void);
#else
/* The next typed byte, or "" at once when none is waiting. */
const char* INKEY$(void);
const char* LOCATE(int32_t row, int32_t column);
const char* COLOR(int32_t foreground, int32_t background);
int32_t Beep(void);
int32_t SetConsoleCursorInfo(void* console, const void* info);
int32_t locate(void);

int32_t hvx_console_open_posix(void);
void hvx_console_close_posix(void);
void hvx_console_shutdown_tty(void);
int32_t hvx_console_ensure_stdin_raw(void);
void hvx_console_poll_input(void);
/* 1 for 800 ms after a byte of Q, X, Z or / arrived, else 0; -1 outside
   0..255 or while the keyboard is not raw. */
int32_t hvx_console_vt_getkeystate(int32_t vk);
int hvx_console_output_fd(void);
int32_t hvx_console_using_tty_redir(void);
/* 1 while a session opened by hvx_openconsole is in force. */
extern int32_t hvx_console_tty_active;
#endif

#ifdef __cplusplus
}
#endif

#endif
