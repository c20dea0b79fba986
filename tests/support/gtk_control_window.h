// A program window for control tests: shown on the X server, with a
// handler that records every notification it hears.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <vector>

#include <halvex.h>

#include "gtk/window/gtk_window.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace hvxtest {

struct Notification {
  int32_t message, control, code, qual;
};

// What the recording handler heard, in order.
inline std::vector<Notification>& heard() {
  static std::vector<Notification> log;
  return log;
}

inline int record_notifications() {
  int32_t message = hvx_get_message();
  if (message == HVX_MSG_COMMAND || message == HVX_MSG_HSCROLL)
    heard().push_back({message, CONTROLID, NOTIFYCODE, QUAL});
  return 0;
}

inline int count_heard(int32_t message, int32_t control, int32_t code) {
  int n = 0;
  for (const Notification& e : heard())
    if (e.message == message && e.control == control && e.code == code) ++n;
  return n;
}

struct Rect {
  int x = -1, y = -1, width = -1, height = -1;
};

class ControlWindow {
 public:
  explicit ControlWindow(int32_t width = 480, int32_t height = 360,
                         hvx_handler handler = record_notifications)
      : handle(hvx_openwindow(40, 40, width, height, 0, 0, "controls", handler)) {}

  GtkWidget* toplevel() const { return hvx_gtk_toplevel(handle); }
  GtkWidget* widget(int32_t id) const {
    return static_cast<GtkWidget*>(hvx_lookup_control_widget(handle, id));
  }
  Window x_window() const { return x11::window_of(toplevel()); }

  // On screen and laid out.
  bool show() {
    return gtk::loop_until_viewable(handle) &&
           gtk::loop_until([this] { return gtk_widget_get_allocated_width(toplevel()) > 1; });
  }

  // A control's allocation relative to the window.
  Rect rect(int32_t id) const {
    GtkWidget* w = widget(id);
    Rect r;
    if (!w || !gtk_widget_get_realized(w)) return r;
    gtk_widget_translate_coordinates(w, toplevel(), 0, 0, &r.x, &r.y);
    r.width = gtk_widget_get_allocated_width(w);
    r.height = gtk_widget_get_allocated_height(w);
    return r;
  }

  // Runs the loop until a control is laid out.
  bool laid_out(int32_t id) {
    return gtk::loop_until([&] { return rect(id).width > 0; });
  }

  // Real pointer click at the centre of a control.
  void click(int32_t id) const {
    Rect r = rect(id);
    x11::click(x_window(), r.x + r.width / 2, r.y + r.height / 2);
  }

  uint32_t screen_pixel(int x, int y) const { return x11::pixel(x_window(), x, y); }

  int32_t handle;
};

}  // namespace hvxtest
