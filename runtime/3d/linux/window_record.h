// The platform window record of a 3D screen on Linux, and the process-wide
// X state of the 3D layer.
#pragma once

#include <GL/glx.h>
#include <X11/Xlib.h>

struct hvx3d_window {
  Display* display;
  Window window;
  GLXContext context;
  Colormap colormap;
};

// The display of all 3D windows, opened on first use.
extern Display* g_dpy;
extern bool g_disp_ok;
extern Atom g_wm_delete;
// The 3D window that has keyboard focus, or 0.
extern Window g_kb_focus_win;

// Opens the display once; false (with the message written) when it cannot.
bool hvx3d_open_display();
// Gives the window the input focus; a window not yet viewable refuses it
// harmlessly (it gets the focus at its map notify).
void hvx3d_give_focus(Display* display, Window window);
