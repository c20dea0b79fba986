// Opening and closing the 2D screen: its own window, a program window's
// drawing area taken over, and the teardown both share.
#include <gdk/gdkx.h>

#include <cstdio>

#include <halvex/screen2d.h>

#include "core/environment.h"
#include "core/handlers.h"
#include "core/window/layer_hooks.h"
#include "core/window/window_table.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window.h"
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_chrome.h"
#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/gtk/gtk_screen_fallback.h"
#include "screen2d/platform.h"

namespace {

void on_circle(int32_t cx, int32_t cy, int32_t radius, hvx_colour fill, hvx_colour outline) {
  // A negative radius is stored as 0.
  hvx_2d_screen().building.circles.add({cx, cy, radius < 0 ? 0 : radius, fill, outline});
}

// Only key 1 is answered, from the click latch. For other keys -1 tells the window layer that the
// screen has no answer.
int32_t on_key_state(int32_t vk) { return vk == 1 ? hvx_2d_read_latch() : -1; }

void on_sleep() {
  // Comes before the test for an open screen, so the log window stays responsive after the screen
  // has closed.
  hvx_2d_diag_pump_if_wanted();
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.ok) return;
  hvx_2d_screen_pump();
  // The pump can close the window, which clears area, so it is tested again here.
  if (screen.area && !gtk_widget_has_focus(screen.area)) gtk_widget_grab_focus(screen.area);
}

// The window layer asks the screen while it is open; Sleep keeps asking so
// that a diagnostics window outlives the screen.
void plug_in() {
  hvx_screen_hooks& hooks = hvx_hooks().screen;
  hooks.circle = on_circle;
  hooks.key_state = on_key_state;
  hooks.before_sleep = on_sleep;
}

void unplug() {
  hvx_screen_hooks& hooks = hvx_hooks().screen;
  hooks.circle = nullptr;
  hooks.key_state = nullptr;
}

bool toolkit_usable() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display || gdk_display_is_closed(display)) {
    if (!hvx_gtk_ensure_toolkit()) return false;
    // Starting the toolkit may have opened a new display, so the pointer from before is not
    // reused.
    display = gdk_display_get_default();
  }
  return display && !gdk_display_is_closed(display);
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  // FALSE lets GTK destroy the window in both cases, and on_own_destroy then marks the close. With
  // a handler, the close message is delivered first, while the window still exists.
  if (!screen.handler) return FALSE;
  screen.close_requested = true;
  hvx_deliver_direct(screen.handler, HVX_MSG_CLOSE);
  screen.owed_char = true;
  return FALSE;
}

// Drops the pointers without destroying widgets; only the gesture holds a reference of ours.
// Calling it again is harmless, which hvx_2d_gtk_shutdown relies on.
void forget_window() {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (screen.gesture) g_object_unref(screen.gesture);
  screen.gesture = nullptr;
  screen.window = nullptr;
  screen.area = nullptr;
  screen.ok = false;
  unplug();
}

gboolean on_own_destroy(GtkWidget*, gpointer) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  screen.close_requested = true;
  if (screen.handler) {
    // The character message goes out directly on the next line, so the debt is cancelled to keep
    // it from being delivered twice. After this, close_requested makes FLIP or WAITKEY end the
    // process.
    screen.owed_char = false;
    hvx_deliver_direct(screen.handler, HVX_MSG_CHAR);
  }
  forget_window();
  return FALSE;
}

// The program window went away under an attached screen: no widget of it
// may be touched any more.
void on_attached_destroy(GtkWidget*, gpointer) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  screen.wired_area = nullptr;
  // close_requested is not set here, so losing the program's window does not end the process in
  // FLIP. The handler id is dropped without disconnecting, as the handler goes with the widget.
  screen.attached = false;
  screen.attach_destroy_id = 0;
  forget_window();
}

void detach() {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  GtkWidget* area = screen.area;
  // Needs screen.window, so it must run before forget_window. Left connected, the handler would
  // fire for a window that the screen has already given up.
  if (screen.attach_destroy_id) g_signal_handler_disconnect(screen.window, screen.attach_destroy_id);
  screen.attach_destroy_id = 0;
  if (area) {
    g_object_set_data(G_OBJECT(area), HVX_KEY_2D_ATTACHED, GINT_TO_POINTER(0));
    g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(hvx_2d_on_draw), nullptr);
    // Removes a canvas handler that may still be connected before adding one, so the area is not
    // painted twice. The data is the toplevel, the same value ATTACHSCREEN matches on.
    g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(hvx_gtk_canvas_on_draw),
                                         screen.window);
    g_signal_connect(area, "draw", G_CALLBACK(hvx_gtk_canvas_on_draw), screen.window);
    hvx_2d_disconnect_input(area);
    gtk_widget_queue_draw(area);
  }
  screen.wired_area = nullptr;
  screen.attached = false;
  forget_window();
}

GtkWidget* make_own_window(int width, int height) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
  gtk_window_set_title(GTK_WINDOW(window), "Halvex 2D");
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), nullptr);
  g_signal_connect(window, "destroy", G_CALLBACK(on_own_destroy), nullptr);
  GtkWidget* area = gtk_drawing_area_new();
  // A drawing area does not take the focus by default, and without it key events would not reach
  // the area.
  gtk_widget_set_can_focus(area, TRUE);
  gtk_widget_set_support_multidevice(area, TRUE);
  gtk_container_add(GTK_CONTAINER(window), area);
  // This is also the smallest size the area can get, so the user can enlarge the window but not
  // shrink it below the requested size.
  gtk_widget_set_size_request(area, width, height);
  gtk_widget_set_hexpand(area, TRUE);
  gtk_widget_set_vexpand(area, TRUE);
  gtk_widget_set_halign(area, GTK_ALIGN_FILL);
  gtk_widget_set_valign(area, GTK_ALIGN_FILL);
  // Recorded before the handlers are connected, so callbacks and input setup can find the window
  // through hvx_2d_screen.
  screen.window = window;
  screen.area = area;
  hvx_2d_apply_chrome(window, area);
  g_signal_connect(area, "draw", G_CALLBACK(hvx_2d_on_draw), nullptr);
  hvx_2d_connect_input(area);
  screen.gesture = hvx_2d_new_button_gesture(area);
  return window;
}

}  // namespace

hvx_2d_gtk_screen& hvx_2d_screen() {
  // Allocated and not destroyed, so callbacks that run while the process exits still find a valid
  // object.
  static hvx_2d_gtk_screen* screen = new hvx_2d_gtk_screen();  // lives for the process
  return *screen;
}

// Both ways of opening call this first, so it must work with nothing open. An attached area goes
// back to its program window; an own window is destroyed. The handler is kept, because
// CREATESCREEN sets it before calling here.
void hvx_2d_gtk_shutdown() {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  hvx_2d_raster_destroy();
  if (screen.offscreen) cairo_surface_destroy(screen.offscreen);
  screen.offscreen = nullptr;
  hvx_2d_diag_destroy_window();
  hvx_2d_remove_button_filter();
  if (screen.attached) {
    detach();
  } else if (screen.window) {
    GtkWidget* window = screen.window;
    // Our own teardown is not the user closing the screen.
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(on_own_destroy), nullptr);
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(on_delete), nullptr);
    // The pointers are cleared before the destruction, so callbacks it sets off do not find a
    // window that is half gone.
    forget_window();
    gtk_widget_destroy(window);
  }
  // Covers the case where neither branch ran, so ok and the hooks are reset there too.
  forget_window();
  screen.building.clear();
  screen.presented.clear();
  hvx_2d_input_reset();
  // Lets the toolkit finish the teardown before a new screen opens. The check skips this when the
  // toolkit has not started.
  if (hvx_gtk_toolkit_ready()) hvx_2d_iterate_while_busy(2048);
}

const hvx_2d_answers kHvx2dAnswers = {0, 1, 0, false};

hvx_2d_screen_state& hvx_2d_state() { return hvx_2d_screen(); }

void hvx_2d_platform_before_create() {
  hvx_2d_fallback_end();
  if (hvx_env_on("HVXC_2D_AUTOEXIT") && hvx_2d_verbose())
    std::fprintf(stderr, "hvx: 2D stub: HVXC_2D_AUTOEXIT \u2014 skipping TTY keyboard setup; GTK "
                         "still used if available.\n");
}

void hvx_2d_platform_shutdown() { hvx_2d_gtk_shutdown(); }

void hvx_2d_platform_close() {
  hvx_2d_gtk_shutdown();
  hvx_2d_fallback_end();
}

hvx_2d_opening hvx_2d_platform_open_window(int32_t width, int32_t height, int32_t asked_width,
                                           int32_t asked_height, int32_t depth) {
  if (!toolkit_usable()) {
    if (!hvx_env_on("HVXC_2D_AUTOEXIT")) hvx_2d_fallback_start(asked_width, asked_height, depth);
    return hvx_2d_opening::without_display;
  }
  GtkWidget* window = make_own_window(width, height);
  gtk_widget_show_all(window);
  gtk_window_resize(GTK_WINDOW(window), width, height);
  hvx_2d_black_x_backgrounds(window, hvx_2d_screen().area);
  gtk_widget_grab_focus(hvx_2d_screen().area);
  return hvx_2d_opening::window;
}

bool hvx_2d_platform_can_attach(const hvx_window_record*, int32_t handle, int32_t, int32_t) {
  return hvx_gtk_toplevel(handle) != nullptr;
}

bool hvx_2d_platform_attach(const hvx_window_record*, int32_t handle, int32_t width,
                            int32_t height) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!toolkit_usable()) return false;
  GtkWidget* toplevel = hvx_gtk_toplevel(handle);
  GtkWidget* area = toplevel ? hvx_gtk_draw_area(toplevel) : nullptr;
  if (!GTK_IS_WINDOW(toplevel) || !area || !GTK_IS_DRAWING_AREA(area)) return false;
  hvx_gtk_canvas_reveal(area);
  g_object_set_data(G_OBJECT(area), HVX_KEY_2D_ATTACHED, GINT_TO_POINTER(1));
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(hvx_gtk_canvas_on_draw),
                                       toplevel);
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(hvx_2d_on_draw), nullptr);
  g_signal_connect(area, "draw", G_CALLBACK(hvx_2d_on_draw), nullptr);
  gtk_widget_set_can_focus(area, TRUE);
  if (screen.wired_area != area) {
    hvx_2d_connect_input(area);
    screen.wired_area = area;
  }
  if (screen.gesture) g_object_unref(screen.gesture);
  screen.gesture = hvx_2d_new_button_gesture(area);
  screen.window = toplevel;
  screen.area = area;
  screen.attached = true;
  screen.attach_destroy_id =
      g_signal_connect(toplevel, "destroy", G_CALLBACK(on_attached_destroy), nullptr);
  if (width > 0 && height > 0) gtk_widget_set_size_request(area, width, height);
  hvx_2d_apply_chrome(toplevel, area);
  hvx_2d_black_x_backgrounds(toplevel, area);
  gtk_widget_grab_focus(area);
  return true;
}

void hvx_2d_platform_opened(bool own_window, int32_t width, int32_t height) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  screen.building.clear();
  screen.presented.clear();
  hvx_2d_input_reset();
  plug_in();
  hvx_2d_iterate_while_busy(4096);
  hvx_2d_deliver_owed_char();
  hvx_2d_install_button_filter();
  if (own_window) hvx_2d_hint_screen_open(width, height);
}
