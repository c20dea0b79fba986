#include "gtk/window/gtk_first_show.h"

#include <gtk/gtk.h>

#include "core/window/window_table.h"
#include "gtk/controls/gtk_control_layout.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_client_size.h"
#include "gtk/window/gtk_map_children.h"
#include "gtk/window/gtk_monitor.h"
#include "gtk/window/gtk_window.h"

namespace {

bool g_pass_running = false;

// Signals emitted while the window is mapped may run handlers that close it.
bool still_open(const hvx_window_record* record, GtkWidget* toplevel) {
  return !record->closed && record->platform == toplevel;
}

// An unmapped window reports the size it will be mapped at.
void centre(GtkWindow* window) {
  GdkRectangle monitor{};
  if (!hvx_gtk_primary_monitor_geometry(&monitor)) return;
  int width = 0, height = 0;
  gtk_window_get_size(window, &width, &height);
  if (width <= 0) width = monitor.width / 2;
  if (height <= 0) height = monitor.height / 2;
  gtk_window_move(window, monitor.x + (monitor.width - width) / 2,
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

void place(GtkWindow* window) {
  GObject* object = G_OBJECT(window);
  if (g_object_get_data(object, "hvx-user-pos"))
    gtk_window_move(window, GPOINTER_TO_INT(g_object_get_data(object, "hvx-open-left")),
                    GPOINTER_TO_INT(g_object_get_data(object, "hvx-open-top")));
  else
    centre(window);
}

// Everything that decides the window's size and place is settled while it
// is unmapped, so the one map shows it finished: no window manager is
// needed to keep a half laid-out window from being seen.
void first_show(const hvx_window_record* record, GtkWidget* toplevel) {
  GtkWindow* window = GTK_WINDOW(toplevel);
  hide_draw_area(toplevel);
  gtk_window_set_position(window, GTK_WIN_POS_NONE);
  hvx_gtk_restack_pending(toplevel);
  hvx_gtk_show_children(toplevel);
  hvx_gtk_apply_client_size(toplevel);
  place(window);
  gtk_widget_show(toplevel);
  if (still_open(record, toplevel)) gtk_window_present(window);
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
