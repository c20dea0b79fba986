// Entry points of the Win32 controls, dialogs and common dialogs that no
// public header declares yet; the definitions include this so that they
// and their callers agree.
#pragma once

#include <cstdint>

#include <halvex/canvas.h>
#include <halvex/program.h>

extern "C" {

intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index, intptr_t value,
                    char* data);
int32_t ISSELECTED(int32_t window, int32_t id, int32_t index);
char* SETFOCUS(int32_t window, int32_t id);

int32_t hvx_createdialog(int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height,
                         uint32_t style, int32_t reserved, const char* title, hvx_handler handler);
char* SHOWDIALOG(int32_t dialog);
int32_t hvx_domodal(int32_t dialog);
int32_t hvx_closedialog(int32_t dialog, int32_t result);
void hvx_centerwindow(int32_t window);
void CenterWindow(int32_t window);
hvx_colour COLORREQUEST(int32_t window, hvx_colour colour);

// Neutral on this back end.
const char* filerequest(const char* title, int32_t window, int32_t open, const char* filter,
                        int32_t unused1, int32_t unused2, const char* folder);
const char* FONTREQUEST(int32_t window, int32_t* size, int32_t* weight, int32_t* italic,
                        int32_t* extra);
int32_t hvx_confirm_save_changes(int32_t window, const char* text);
void GETSCROLLRANGE(int32_t window, int32_t id, int32_t* minimum, int32_t* maximum);
int32_t GetState(int32_t window, int32_t id);
int32_t GetSelected(int32_t window, int32_t id);

}  // extern "C"
