/*
 * Feeds keys, buttons and motion to the X server through XTest and reads pixels back, over one
 * connection opened on first use. Positions inside a window are turned into root coordinates by
 * origin first. Input calls end with XSync, so the server has handled the request on return,
 * though the program that receives the event may not have read it yet.
 */
#include "support/x11_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdlib>

namespace hvxtest::x11 {

Display* display() {
  static Display* connection = XOpenDisplay(nullptr);
  if (!connection) std::abort();
  return connection;
}

Window window_of(void* gtk_widget) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(gtk_widget));
  // A widget that is not realised has no GDK window yet and gives 0.
  return gdk_window ? GDK_WINDOW_XID(gdk_window) : 0;
}

bool origin(Window window, int* x, int* y) {
  Window child;
  return XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, x, y,
                               &child) != 0;
}

namespace {

void send_key(KeySym keysym, bool down) {
  KeyCode code = XKeysymToKeycode(display(), keysym);
  XTestFakeKeyEvent(display(), code, down ? True : False, CurrentTime);
  XSync(display(), False);
}

}  // namespace

void key_down(KeySym keysym) { send_key(keysym, true); }
void key_up(KeySym keysym) { send_key(keysym, false); }

void key_tap(KeySym keysym) {
  key_down(keysym);
  key_up(keysym);
}

void move_pointer(Window window, int x, int y) {
  int left = 0, top = 0;
  origin(window, &left, &top);
  XTestFakeMotionEvent(display(), DefaultScreen(display()), left + x, top + y, CurrentTime);
  XSync(display(), False);
}

void button_down(int button) {
  XTestFakeButtonEvent(display(), button, True, CurrentTime);
  XSync(display(), False);
}

void button_up(int button) {
  XTestFakeButtonEvent(display(), button, False, CurrentTime);
  XSync(display(), False);
}

void click(Window window, int x, int y, int button) {
  move_pointer(window, x, y);
  button_down(button);
  button_up(button);
}

uint32_t pixel(Window window, int x, int y) {
  int left = 0, top = 0;
  if (!origin(window, &left, &top)) return 0;
  // Read from the root, not from the window, so a popup or another window lying on top shows in
  // the result.
  XImage* image = XGetImage(display(), DefaultRootWindow(display()), left + x, top + y, 1, 1,
                            AllPlanes, ZPixmap);
  if (!image) return 0;
  // Only the low 24 bits count: 0xFF0C1228 would be returned as 0x0C1228.
  uint32_t value = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0x00FFFFFFu;
  XDestroyImage(image);
  return value;
}

void focus(Window window) {
  XSetInputFocus(display(), window, RevertToParent, CurrentTime);
  XSync(display(), False);
}

void request_close(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display(), "WM_PROTOCOLS", False);
  // With format 32 Xlib takes the data as longs, even where a long has 64 bits.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // An empty event mask sends the event to the client that created the window, whatever events it
  // has selected.
  XSendEvent(display(), window, False, NoEventMask, &event);
  XSync(display(), False);
}

}  // namespace hvxtest::x11
