/*
 * Makes the window and its drawing area black and opaque at each level that can show through: CSS,
 * the compositor's opaque region and the X server's window background. CSS is applied at once, but
 * the other two need a GDK window, so they wait for "realize". The opaque region is renewed at
 * each size change.
 */
#include "screen2d/gtk/gtk_screen_chrome.h"

#include <gdk/gdkx.h>

#include "screen2d/gtk/gtk_screen.h"

namespace {

constexpr GdkEventMask kPointerEvents = static_cast<GdkEventMask>(
    GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);

// The X calls here are valid only on an X11 display, so the backend is tested first.
bool on_x11(GtkWidget* widget) { return GDK_IS_X11_DISPLAY(gtk_widget_get_display(widget)); }

void set_opaque_region(GtkWidget* area) {
  GdkWindow* window = gtk_widget_get_window(area);
  if (!window) return;
  int width = 0, height = 0;
  hvx_2d_area_size(&width, &height);
  cairo_rectangle_int_t whole{0, 0, width, height};
  cairo_region_t* region = cairo_region_create_rectangle(&whole);
  gdk_window_set_opaque_region(window, region);
  cairo_region_destroy(region);
}

// The server fills newly exposed parts with this colour before the program draws. Setting it
// repaints nothing by itself.
void black_x_background(GtkWidget* widget) {
  GdkWindow* window = gtk_widget_get_window(widget);
  if (!window || !on_x11(widget)) return;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(window));
  XSetWindowBackground(display, GDK_WINDOW_XID(window),
                       BlackPixel(display, DefaultScreen(display)));
}

void on_realize(GtkWidget* area, gpointer) {
  // Adds to the window's present mask, because setting the events replaces the old mask.
  if (GdkWindow* window = gtk_widget_get_window(area))
    gdk_window_set_events(window, static_cast<GdkEventMask>(gdk_window_get_events(window) |
                                                            kPointerEvents));
  set_opaque_region(area);
  black_x_background(area);
}

void on_size_allocate(GtkWidget* area, GdkRectangle*, gpointer) { set_opaque_region(area); }

void name_black(GtkWidget* widget, const char* name) {
  gtk_widget_set_name(widget, name);
  GtkCssProvider* provider = gtk_css_provider_new();
  // Holds names of up to 63 characters; a longer one would cut the rule short.
  char rule[96];
  g_snprintf(rule, sizeof rule, "#%s { background-color: #000000; }", name);
  gtk_css_provider_load_from_data(provider, rule, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(provider), 600);
  // The style context keeps its own reference.
  g_object_unref(provider);
}

}  // namespace

void hvx_2d_apply_chrome(GtkWidget* window, GtkWidget* area) {
  if (on_x11(window)) {
    GdkVisual* visual = gdk_screen_get_system_visual(gtk_widget_get_screen(window));
    gtk_widget_set_visual(window, visual);
    gtk_widget_set_visual(area, visual);
  }
  name_black(window, "hvx-2d-window");
  name_black(area, "hvx-2d-drawing-area");
  gtk_widget_add_events(area, 3844);
  // Makes a repeated call harmless: the handlers are never connected twice.
  hvx_2d_remove_chrome_handlers(area);
  g_signal_connect(area, "realize", G_CALLBACK(on_realize), nullptr);
  g_signal_connect(area, "size-allocate", G_CALLBACK(on_size_allocate), nullptr);
  // An area already realized will not send the signal now, so its work is done directly.
  if (gtk_widget_get_realized(area)) on_realize(area, nullptr);
}

void hvx_2d_remove_chrome_handlers(GtkWidget* area) {
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(on_realize), nullptr);
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(on_size_allocate), nullptr);
}

void hvx_2d_black_x_backgrounds(GtkWidget* window, GtkWidget* area) {
  black_x_background(area);
  black_x_background(window);
}
