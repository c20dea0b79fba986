// A 2D screen on the virtual display, read back from the X server.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>

#include <halvex.h>

#include "screen2d/gtk/gtk_screen.h"
#include "support/wait.h"
#include "support/x11_display.h"

namespace hvxtest::screen2d {

inline void pump() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

inline Window area_window() {
  GtkWidget* area = hvx_2d_screen().area;
  return area && gtk_widget_get_window(area) ? x11::window_of(area) : 0;
}

// What the screen shows at (x, y) of its drawing area, 0x00RRGGBB.
inline uint32_t shown(int x, int y) { return x11::pixel(area_window(), x, y); }

// Pumps until the screen shows `colour` at (x, y).
inline bool shows(int x, int y, uint32_t colour, int timeout_ms = 3000) {
  return wait_until([&] { return area_window() && shown(x, y) == colour; }, timeout_ms, pump);
}

inline bool viewable() {
  Window window = area_window();
  XWindowAttributes attributes{};
  return window && XGetWindowAttributes(x11::display(), window, &attributes) &&
         attributes.map_state == IsViewable;
}

// An own screen of 320 x 240 at the given depth, mapped on the X server.
inline bool open_screen(int32_t depth = 32, hvx_handler handler = nullptr) {
  CREATESCREEN(320, 240, depth, handler);
  return hvx_2d_screen().ok && wait_until(viewable, 5000, pump);
}

// Marks a frame with a colour of its own in its top-left pixel, presents it
// and waits until it is on the X server, so what else it holds can be read.
inline bool flip_marked() {
  static uint32_t frames = 0;
  uint32_t marker = 0x100000u + 0x010203u * (++frames % 64u);
  DrawRect(0, 0, 1, 1, marker);
  FLIP(0);
  return shows(0, 0, marker);
}

}  // namespace hvxtest::screen2d
