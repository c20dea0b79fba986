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

  // Runs pass until the window is mapped and drawn since; false after 5 s
  // (the timeout ends a pass that waits for an event).
  bool wait(const std::function<void()>& pass) {
    bool late = false;
    guint timeout = g_timeout_add(5000, [](gpointer late) -> gboolean {
      *static_cast<bool*>(late) = true;
      return G_SOURCE_REMOVE;
    }, &late);
    while (!seen() && !late) pass();
    if (!late) g_source_remove(timeout);
    if (awake_) g_source_remove(awake_);
    awake_ = 0;
    return seen();
  }

 private:
  bool seen() const { return drawn_ && gtk_widget_get_mapped(toplevel_); }
  static void on_map(GtkWidget*, gpointer self) { static_cast<FirstDraw*>(self)->drawn_ = false; }
  // The idle source stops a loop pass that runs up to 16 events from then
  // waiting for a further event once the draw is done; it ends itself after
  // a few more dispatches so that a loop that drains every pending event
  // cannot spin on it.
  static gboolean on_draw(GtkWidget*, cairo_t*, gpointer data) {
    auto* self = static_cast<FirstDraw*>(data);
    self->drawn_ = true;
    self->awake_left_ = kAwakeDispatches;
    if (!self->awake_) self->awake_ = g_idle_add(stay_awake, self);
    return FALSE;
  }
  static gboolean stay_awake(gpointer data) {
    auto* self = static_cast<FirstDraw*>(data);
    if (--self->awake_left_ > 0) return G_SOURCE_CONTINUE;
    self->awake_ = 0;
    return G_SOURCE_REMOVE;
  }

  static constexpr int kAwakeDispatches = 32;
  GtkWidget* toplevel_;
  gulong map_ = 0, draw_ = 0;
  guint awake_ = 0;
  int awake_left_ = 0;
  bool drawn_ = false;
};

}  // namespace hvxbench
