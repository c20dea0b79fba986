// 3D windows on Linux: an Xlib top-level window with a GLX context.
#include <cstdlib>

#include "3d/linux/window_record.h"
#include "3d/linux/x_error_trap.h"
#include "3d/platform.h"

namespace {

// A window is built in a zeroed record that is attached to the screen once its colormap, window
// and GLX context are made; a failure on the way releases what exists and leaves the screen as it
// was. The calls for making current, swapping and centring do nothing on a screen whose record is
// not complete. Windows share one display connection, and each has its own context.
constexpr long event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | EnterWindowMask |
                            LeaveWindowMask | ExposureMask | StructureNotifyMask |
                            FocusChangeMask;

XVisualInfo* choose_visual(Display* display) {
  // The first two attributes are flags without a value, 24 is the least depth size accepted, and
  // None ends the list. The caller frees the visual with XFree.
  int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 24, None};
  return glXChooseVisual(display, DefaultScreen(display), attributes);
}

// The window manager is asked to keep the program's position.
void keep_position(Display* display, Window window, int32_t x, int32_t y, int32_t width,
                   int32_t height) {
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = width;
  hints.height = height;
  XSetWMNormalHints(display, window, &hints);
}

bool make_window(hvx3d_window* record, XVisualInfo* visual, int32_t x, int32_t y, int32_t width,
                 int32_t height, const char* title) {
  Display* display = record->display;
  const Window root = RootWindow(display, visual->screen);
  // Lasts to the end of the function, so an X error from the requests below does not reach the
  // default handler, which would end the process.
  hvx3d_x_error_trap trap(display);
  record->colormap = XCreateColormap(display, root, visual->visual, AllocNone);
  XSetWindowAttributes attributes{};
  // The visual may differ from the root window's. X then needs a matching colormap and an explicit
  // border pixel, or it refuses the window with BadMatch.
  attributes.colormap = record->colormap;
  attributes.border_pixel = 0;
  attributes.event_mask = event_mask;
  record->window = XCreateWindow(display, root, x, y, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 0, visual->depth, InputOutput,
                                 visual->visual, CWColormap | CWBorderPixel | CWEventMask,
                                 &attributes);
  if (!record->window) return false;
  XStoreName(display, record->window, title);
  keep_position(display, record->window, x, y, width, height);
  // Asks for close requests as ClientMessage events, which the event pump turns into the quit
  // flag; without it the window manager may cut the connection.
  XSetWMProtocols(display, record->window, &g_wm_delete, 1);
  record->context = glXCreateContext(display, visual, nullptr, True);
  return record->context != nullptr;
}

// Works on a half-made record too: calloc zeroed it, so a nonzero field is one that was made.
void release_window(hvx3d_window* record) {
  Display* display = record->display;
  if (record->context) glXDestroyContext(display, record->context);
  if (record->window) XDestroyWindow(display, record->window);
  if (record->colormap) XFreeColormap(display, record->colormap);
  std::free(record);
}

bool complete(const hvx3d_screen* screen) {
  const hvx3d_window* record = screen->window;
  return record && record->display && record->window && record->context;
}

}  // namespace

int32_t hvx3d_platform_create_window(hvx3d_screen* screen, int32_t x, int32_t y, int32_t width,
                                     int32_t height, const char* title) {
  if (!hvx3d_open_display()) return -1;
  XVisualInfo* visual = choose_visual(g_dpy);
  if (!visual) return -1;
  auto* record = static_cast<hvx3d_window*>(std::calloc(1, sizeof(hvx3d_window)));
  if (!record) {
    XFree(visual);
    return -1;
  }
  record->display = g_dpy;
  const bool made = make_window(record, visual, x, y, width, height, title);
  // The visual is no longer needed whether or not the window was made.
  XFree(visual);
  if (!made) {
    release_window(record);
    return -1;
  }
  screen->window = record;
  screen->width = width;
  screen->height = height;
  XMapRaised(g_dpy, record->window);
  // Recorded at once, so that key polling works before the first focus event arrives.
  g_kb_focus_win = record->window;
  hvx3d_give_focus(g_dpy, record->window);
  XFlush(g_dpy);
  return 0;
}

void hvx3d_platform_make_current(hvx3d_screen* screen) {
  if (!complete(screen)) return;
  const hvx3d_window* record = screen->window;
  glXMakeCurrent(record->display, record->window, record->context);
}

void hvx3d_platform_swap(hvx3d_screen* screen) {
  if (!complete(screen)) return;
  const hvx3d_window* record = screen->window;
  glXSwapBuffers(record->display, record->window);
  XFlush(record->display);
}

void hvx3d_platform_center_window(hvx3d_screen* screen) {
  if (!complete(screen)) return;
  const hvx3d_window* record = screen->window;
  Display* display = record->display;
  const int screen_number = DefaultScreen(display);
  XWindowAttributes attributes{};
  // The current size is asked for, as the window manager may have changed it.
  if (!XGetWindowAttributes(display, record->window, &attributes)) return;
  const int free_x = DisplayWidth(display, screen_number) - attributes.width;
  const int free_y = DisplayHeight(display, screen_number) - attributes.height;
  // On a screen 1920 wide, a window of 800 goes to x 560. A window larger than the screen goes to
  // 0; a difference of -1 needs no case, since -1 / 2 is 0.
  XMoveWindow(display, record->window, free_x <= -2 ? 0 : free_x / 2, free_y <= -2 ? 0 : free_y / 2);
  XFlush(display);
}

int32_t hvx3d_platform_is_active() { return g_disp_ok ? 1 : 0; }
