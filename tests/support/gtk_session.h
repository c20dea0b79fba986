// Driving the GTK back end from a test the way a program's loop does.
#pragma once

#include <X11/Xlib.h>
#include <gtk/gtk.h>

#include <functional>

#include <halvex/window.h>

#include "gtk/window/gtk_window.h"
#include "support/wait.h"
#include "support/x11_display.h"

namespace hvxtest::gtk {

// A short periodic source so that a message-loop pass never blocks for
// long while a test waits on a condition.
class LoopTicker {
 public:
  LoopTicker() : source_(g_timeout_add(5, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr)) {}
  ~LoopTicker() { g_source_remove(source_); }
  LoopTicker(const LoopTicker&) = delete;
  LoopTicker& operator=(const LoopTicker&) = delete;

 private:
  guint source_;
};

// Runs message-loop passes until condition holds or the deadline passes.
inline bool loop_until(const std::function<bool()>& condition, int timeout_ms = 5000) {
  LoopTicker ticker;
  return wait_until(condition, timeout_ms, [] { hvx_message_loop(); });
}

// Runs message-loop passes for the whole period (for what must NOT happen).
inline void loop_for(int ms) {
  LoopTicker ticker;
  pump_for(ms, [] { hvx_message_loop(); });
}

// Processes pending toolkit events without the first-show pass.
inline void pump() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

inline Window x_window(int32_t handle) {
  GtkWidget* toplevel = hvx_gtk_toplevel(handle);
  return toplevel ? x11::window_of(toplevel) : 0;
}

// Mapped and viewable on the X server.
inline bool viewable(int32_t handle) {
  Window window = x_window(handle);
  XWindowAttributes attributes{};
  return window && XGetWindowAttributes(x11::display(), window, &attributes) &&
         attributes.map_state == IsViewable;
}

// Runs the loop until the window is shown on the X server.
inline bool loop_until_viewable(int32_t handle) {
  return loop_until([handle] { return viewable(handle); });
}

// Focuses the window for key input once it is on screen.
inline bool focus_window(int32_t handle) {
  if (!loop_until_viewable(handle)) return false;
  x11::focus(x_window(handle));
  return loop_until([handle] {
    GtkWidget* toplevel = hvx_gtk_toplevel(handle);
    return toplevel && gtk_window_has_toplevel_focus(GTK_WINDOW(toplevel));
  });
}

// A real click at the centre of a widget, in its own top-level's X window
// (a drop-down or a stock dialog is a window of its own).
inline void click_widget(GtkWidget* widget) {
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
  x11::click(x11::window_of(top), x + gtk_widget_get_allocated_width(widget) / 2,
             y + gtk_widget_get_allocated_height(widget) / 2);
}

}  // namespace hvxtest::gtk
