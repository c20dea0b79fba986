/* Printing plain text, 60 lines a page. */
#ifndef HALVEX_PRINTING_H
#define HALVEX_PRINTING_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when the user printed, -1 otherwise; at most 65535 bytes of `text`. */
/// Prints plain text through the print dialog in "Monospace 10", 60 lines a page (a line ends at a line feed, a lone carriage return, or a CR LF pair counted once); blocks until the dialog closes.
/// @param text the text to print
/// @param length bytes of text to print; at most 65535 are taken
/// @return 0 when the user printed, -1 when the dialog was cancelled.
/// @bad Null text or length below 1: -1.
/// @differs Windows: always -1 (no printing).
/// @example int32_t printed = PrintTextToDefaultPrinter(text, (int32_t)strlen(text));
int32_t PrintTextToDefaultPrinter(const char* text, int32_t length);
/// Placeholder of window printing: writes "PRINTWINDOW: printer output not implemented in this beta build" to standard error.
/// @example win
void PRINTWINDOW(int32_t window);

/* Placeholders answering 0. Windows' own headers take these two names for
 * their print dialog, so they are declared for the other builds only
 * (every build has them). */
#ifndef _WIN32
/// Placeholder of the print dialog statement.
/// @return 0.
/// @differs On Windows the name is the system's print dialog macro; the library still defines the entry point.
/// @example int32_t result = PrintDlg();
int32_t PrintDlg(void);
/// Placeholder of the print dialog statement.
/// @return 0.
/// @differs On Windows the name is the system's print dialog type; the library still defines the entry point.
/// @example int32_t result = PRINTDLG();
int32_t PRINTDLG(void);
#endif

#ifdef __cplusplus
}
#endif

#endif
