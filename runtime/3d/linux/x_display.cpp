// The 3D layer's own X connection, opened on first use.
#include <cstdio>

#include "3d/linux/signals.h"
#include "3d/linux/window_record.h"
#include "3d/linux/x_error_trap.h"

// The first window opens the connection, interns the close atom and installs the signal handlers;
// later calls return at once, and a failed open is tried again next time.
Display* g_dpy;
bool g_disp_ok;
Atom g_wm_delete;
Window g_kb_focus_win;

bool hvx3d_open_display() {
  if (g_disp_ok) return true;
  g_dpy = XOpenDisplay(nullptr);
  if (!g_dpy) {
    std::fputs("hvx_3d_linux: XOpenDisplay failed\n", stderr);
    return false;
  }
  g_disp_ok = true;
  g_wm_delete = XInternAtom(g_dpy, "WM_DELETE_WINDOW", False);
  hvx3d_install_signal_handlers();
  return true;
}

void hvx3d_give_focus(Display* display, Window window) {
  // Its destructor syncs, so a refusal arrives while errors are still ignored.
  hvx3d_x_error_trap trap(display);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
}
