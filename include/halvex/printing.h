/* Printing plain text, 60 lines a page. */
#ifndef HALVEX_PRINTING_H
#define HALVEX_PRINTING_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when the user printed, -1 otherwise; at most 65535 bytes of `text`. */
int32_t PrintTextToDefaultPrinter(const char* text, int32_t length);
void PRINTWINDOW(int32_t window);

/* Placeholders answering 0. Windows' own headers take these two names for
 * their print dialog, so they are declared for the other builds only
 * (every build has them). */
#ifndef _WIN32
int32_t PrintDlg(void);
int32_t PRINTDLG(void);
#endif

#ifdef __cplusplus
}
#endif

#endif
