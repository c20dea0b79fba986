// Real input and readback on the X server, through a connection of the
// test's own (XTest for keys and pointer, XGetImage for pixels).
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

namespace hvxtest::x11 {

Display* display();

// The X window of a realised GTK widget's GDK window.
Window window_of(void* gtk_widget);

// Position of the window's top-left corner on the root window.
bool origin(Window window, int* x, int* y);

void key_down(KeySym keysym);
void key_up(KeySym keysym);
void key_tap(KeySym keysym);

// Pointer actions at coordinates inside the window.
void move_pointer(Window window, int x, int y);
void button_down(int button = 1);
void button_up(int button = 1);
void click(Window window, int x, int y, int button = 1);

// What the screen shows at coordinates inside the window, as 0x00RRGGBB.
uint32_t pixel(Window window, int x, int y);

// Focus for key events, as a window manager would give it.
void focus(Window window);

// A close request as a window manager sends it (WM_DELETE_WINDOW).
void request_close(Window window);

}  // namespace hvxtest::x11
