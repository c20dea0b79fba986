// Waiting for a top-level's first draw after its last map, the moment a
// user first sees the window. Both sides of a benchmark wait the same way.
#pragma once

#include <gtk/gtk.h>

#include <functional>

namespace hvxbench {

class FirstDraw {
 public:
  explicit FirstDraw(GtkWidget* toplevel) : toplevel_(toplevel) {
    map_ = g_signal_connect(toplevel, "map", G_CALLBACK(on_map), this);
    draw_ = g_signal_connect_after(toplevel, "draw", G_CALLBACK(on_draw), this);
  }
  ~FirstDraw() {
    g_signal_handler_disconnect(toplevel_, map_);
    g_signal_handler_disconnect(toplevel_, draw_);
  }
  FirstDraw(const FirstDraw&) = delete;
  FirstDraw& operator=(const FirstDraw&) = delete;

  // Runs pass until the window is mapped and drawn since; false after 5 s.
  bool wait(const std::function<void()>& pass) {
    gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (!seen() && g_get_monotonic_time() < deadline) pass();
    return seen();
  }

 private:
  bool seen() const { return drawn_ && gtk_widget_get_mapped(toplevel_); }
  static void on_map(GtkWidget*, gpointer self) { static_cast<FirstDraw*>(self)->drawn_ = false; }
  // The idle source wakes a loop pass that would otherwise wait for an
  // event after the draw.
  static gboolean on_draw(GtkWidget*, cairo_t*, gpointer self) {
    static_cast<FirstDraw*>(self)->drawn_ = true;
    g_idle_add([](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr);
    return FALSE;
  }

  GtkWidget* toplevel_;
  gulong map_ = 0, draw_ = 0;
  bool drawn_ = false;
};

}  // namespace hvxbench
