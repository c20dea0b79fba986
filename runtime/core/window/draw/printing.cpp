// Printing: text in pages through the back end's print dialog; window
// printing and the print dialog statements are placeholders.
#include <cstdio>

#include <halvex/printing.h>

#include "core/window/backend.h"
#include "core/window/draw/print_text.h"

extern "C" {

int32_t PrintTextToDefaultPrinter(const char* text, int32_t length) {
  if (!text || length < 1) return -1;
  return hvx_backend_print_text(hvx_print_text(text, length));
}

void PRINTWINDOW(int32_t) {
  std::fputs("PRINTWINDOW: printer output not implemented in this beta build\n", stderr);
}

#ifdef _WIN32
// The public header leaves these two out on Windows, whose own headers take
// the names for their print dialog.
int32_t PrintDlg(void);
int32_t PRINTDLG(void);
#endif
int32_t PrintDlg(void) { return 0; }
int32_t PRINTDLG(void) { return 0; }

}  // extern "C"
