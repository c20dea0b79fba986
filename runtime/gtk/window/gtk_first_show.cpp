#include "gtk/window/gtk_first_show.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include "core/window/window_table.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_client_size.h"
#include "gtk/window/gtk_map_children.h"
#include "gtk/window/gtk_monitor.h"
#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr int kLayoutRounds = 40;
constexpr gulong kLayoutPauseUs = 5000;
constexpr int kOffScreen = -3000;

bool g_pass_running = false;

// Moves the X window directly: GTK does not see these moves.
void move_x11_window(GdkWindow* gdk_window, int x, int y) {
  GdkDisplay* display = gdk_window_get_display(gdk_window);
  if (!GDK_IS_X11_DISPLAY(display)) return;
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  XMoveWindow(xdisplay, GDK_WINDOW_XID(gdk_window), x, y);
  XFlush(xdisplay);
}

// Without a window manager nothing stops the layout passes from being seen;
// the window is kept out of sight until it has its final size.
void pin_off_screen(GtkWidget* toplevel) {
  GdkWindow* gdk_window = gtk_widget_get_window(toplevel);
  if (!gdk_window) return;
  gdk_window_set_override_redirect(gdk_window, TRUE);
  move_x11_window(gdk_window, kOffScreen, kOffScreen);
}

// GTK skips a move to where it believes the window already is, so the X
// window is taken back from the pinned place as well.
void move_to(GtkWindow* window, int x, int y) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
  if (gdk_window) move_x11_window(gdk_window, x, y);
  gtk_window_move(window, x, y);
}

void release_pin(GtkWidget* toplevel) {
  GdkWindow* gdk_window = gtk_widget_get_window(toplevel);
  if (gdk_window) gdk_window_set_override_redirect(gdk_window, FALSE);
}

bool content_area_laid_out(GtkWidget* toplevel) {
  GtkWidget* content = hvx_gtk_content_area(toplevel);
  if (!content) return true;
  int w = 0, h = 0;
  gtk_widget_get_size_request(content, &w, &h);
  return w > 0 && h > 0 && gtk_widget_get_allocated_width(content) >= w &&
         gtk_widget_get_allocated_height(content) >= h;
}

// Events processed here may run handlers that close the window.
bool still_open(const hvx_window_record* record, GtkWidget* toplevel) {
  return !record->closed && record->platform == toplevel;
}

bool lay_out_off_screen(const hvx_window_record* record, GtkWidget* toplevel) {
  for (int round = 0; round < kLayoutRounds; ++round) {
    hvx_gtk_process_pending();
    if (!still_open(record, toplevel)) return false;
    pin_off_screen(toplevel);
    hvx_gtk_apply_client_size(toplevel);
    if (content_area_laid_out(toplevel)) return true;
    g_usleep(kLayoutPauseUs);
  }
  return true;
}

void centre(GtkWindow* window, int width, int height) {
  GdkRectangle monitor{};
  if (!hvx_gtk_primary_monitor_geometry(&monitor)) return;
  if (width <= 0) width = monitor.width / 2;
  if (height <= 0) height = monitor.height / 2;
  move_to(window, monitor.x + (monitor.width - width) / 2,
          monitor.y + (monitor.height - height) / 2);
}

// The area is held back until the program draws; what it drew before the
// first show must stay on screen.
void hide_draw_area(GtkWidget* toplevel) {
  GtkWidget* area = hvx_gtk_draw_area(toplevel);
  if (!area || g_object_get_data(G_OBJECT(area), HVX_KEY_2D_ATTACHED)) return;
  bool drawn = hvx_gtk_canvas_current(toplevel) ||
               g_object_get_data(G_OBJECT(toplevel), HVX_KEY_DRAW_COMMANDS);
  if (!drawn) gtk_widget_hide(area);
}

void place_and_show(GtkWindow* window, int width, int height) {
  GObject* object = G_OBJECT(window);
  bool user_pos = g_object_get_data(object, "hvx-user-pos") != nullptr;
  if (user_pos)
    move_to(window, GPOINTER_TO_INT(g_object_get_data(object, "hvx-open-left")),
            GPOINTER_TO_INT(g_object_get_data(object, "hvx-open-top")));
  else
    centre(window, width, height);
  gtk_widget_show(GTK_WIDGET(window));
  if (!user_pos) centre(window, width, height);
  gtk_window_present(window);
}

void first_show(const hvx_window_record* record, GtkWidget* toplevel) {
  GtkWindow* window = GTK_WINDOW(toplevel);
  hide_draw_area(toplevel);
  gtk_window_set_position(window, GTK_WIN_POS_NONE);
  gtk_widget_realize(toplevel);
  pin_off_screen(toplevel);
  hvx_gtk_apply_client_size(toplevel);
  hvx_gtk_map_with_children(toplevel);
  pin_off_screen(toplevel);
  if (!lay_out_off_screen(record, toplevel)) return;
  int width = 0, height = 0;
  gtk_window_get_size(window, &width, &height);
  gtk_widget_hide(toplevel);
  hvx_gtk_process_pending();
  if (!still_open(record, toplevel)) return;
  release_pin(toplevel);
  place_and_show(window, width, height);
}

bool needs_first_show(const hvx_window_record* record) {
  return !record->closed && record->platform && GTK_IS_WINDOW(record->platform) &&
         !gtk_widget_get_visible(GTK_WIDGET(record->platform));
}

}  // namespace

void hvx_gtk_first_show_pass() {
  if (g_pass_running) return;
  g_pass_running = true;
  for (int i = 0; i < hvx_window_count(); ++i) {
    hvx_window_record* record = hvx_window_at(i);
    if (!needs_first_show(record)) continue;
    GtkWidget* toplevel = GTK_WIDGET(g_object_ref(record->platform));
    first_show(record, toplevel);
    g_object_unref(toplevel);
  }
  g_pass_running = false;
}
