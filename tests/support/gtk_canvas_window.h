// A program window shown on the X server, for drawing tests: what the
// canvas holds and what the screen shows.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

#include <halvex.h>

#include "gtk/window/gtk_window.h"
#include "support/wait.h"
#include "support/x11_display.h"

namespace hvxtest {

inline constexpr uint32_t kWhite = 0xFFFFFF;

inline void pump_events() { hvx_wait_gui(0); }

// Runs one message-loop pass (the first show of hidden windows); a ticking
// timeout makes sure the pass does not sleep for want of an event.
inline void message_loop_pass() {
  guint tick = g_timeout_add(10, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  hvx_message_loop();
  g_source_remove(tick);
}

class CanvasWindow {
 public:
  explicit CanvasWindow(int32_t width = 240, int32_t height = 200, hvx_handler handler = nullptr)
      : handle(hvx_openwindow(60, 60, width, height, 0, 0, "canvas test", handler)) {}

  GtkWidget* toplevel() const { return hvx_gtk_toplevel(handle); }
  GtkWidget* area() const { return hvx_gtk_draw_area(toplevel()); }

  // Shown on the screen by the program's own message loop.
  bool show() {
    message_loop_pass();
    return wait_until([this] { return gtk_widget_get_mapped(toplevel()); }, 5000, pump_events);
  }

  // The drawing area is visible and laid out at its final size.
  bool area_ready() {
    return wait_until(
        [this] {
          return gtk_widget_get_mapped(area()) && gtk_widget_get_allocated_width(area()) >= 2;
        },
        5000, pump_events);
  }

  // What the screen shows at a point of the drawing area.
  uint32_t screen_pixel(int x, int y) const {
    int left = 0, top = 0;
    gtk_widget_translate_coordinates(area(), toplevel(), 0, 0, &left, &top);
    return x11::pixel(x11::window_of(toplevel()), left + x, top + y);
  }

  // Pumps events until the screen shows the canvas's pixel at (x, y).
  bool screen_matches_canvas(int x, int y) {
    return wait_until([&] { return screen_pixel(x, y) == GETPIXEL(handle, x, y); }, 5000,
                      pump_events);
  }

  int32_t handle;
};

}  // namespace hvxtest
