/* Dialogs, message boxes and the common requests. */
#ifndef HALVEX_DIALOGS_H
#define HALVEX_DIALOGS_H

#include <halvex/canvas.h>
#include <halvex/program.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t hvx_createdialog(int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height,
                         uint32_t style, int32_t reserved, const char* title, hvx_handler handler);
char* SHOWDIALOG(int32_t dialog);
/* Runs the dialog modally; 2 when it was closed without a result. */
int32_t hvx_domodal(int32_t dialog);
int32_t hvx_closedialog(int32_t dialog, int32_t result);
void hvx_centerwindow(int32_t window);
void CenterWindow(int32_t window);

/* The system's headers make MessageBox a macro; these are the entry points. */
#undef MessageBox
int32_t MessageBox(int32_t window, const char* text, const char* caption);
int32_t messagebox(int32_t window, const char* text, const char* caption);
int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption);

hvx_colour COLORREQUEST(int32_t window, hvx_colour colour);
/* Results live in buffers the next call of the same kind overwrites:
 * 4096 bytes for the path, 256 for the font. */
const char* filerequest(const char* title, int32_t window, int32_t open, const char* filter,
                        int32_t unused1, int32_t unused2, const char* folder);
const char* FONTREQUEST(int32_t window, int32_t* size, int32_t* weight, int32_t* italic,
                        int32_t* extra);
int32_t hvx_confirm_save_changes(int32_t window, const char* text);

#ifdef __cplusplus
}
#endif

#endif
