// Dialogs as GTK windows: no canvas, a GtkFixed pinned to the template
// size, shown sized and focused, run by main-loop iterations.
#include "core/window/backend.h"
#include "core/window/window_table.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_client_size.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/dialogs/gtk_dialog_focus.h"
#include "gtk/dialogs/gtk_dialog_style.h"
#include "gtk/window/gtk_geometry_limits.h"
#include "gtk/window/gtk_loading_window.h"
#include "gtk/window/gtk_map_children.h"
#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr int kSizingPasses = 8;
constexpr int kEventsAfterRun = 64;

GtkWidget* toplevel_of(const hvx_window_record* record) {
  return record->platform && GTK_IS_WINDOW(record->platform) ? GTK_WIDGET(record->platform) : nullptr;
}

int template_dimension(GtkWidget* dialog, const char* key) {
  return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(dialog), key));
}

void drop_draw_area(GtkWidget* dialog) {
  if (GtkWidget* area = hvx_gtk_draw_area(dialog)) gtk_widget_destroy(area);
  g_object_set_data(G_OBJECT(dialog), HVX_KEY_DRAW_AREA, nullptr);
  g_object_set_data(G_OBJECT(dialog), HVX_KEY_DRAW_COMMANDS, nullptr);
}

// A content area that is a box gives way to a GtkFixed.
GtkWidget* fixed_content_area(GtkWidget* dialog) {
  GtkWidget* area = hvx_gtk_content_area(dialog);
  if (area && GTK_IS_FIXED(area)) return area;
  GtkWidget* box = hvx_gtk_vbox(dialog);
  if (!area || !GTK_IS_BOX(area) || !box) return area;
  gtk_widget_destroy(area);
  GtkWidget* fixed = gtk_fixed_new();
  gtk_box_pack_start(GTK_BOX(box), fixed, TRUE, TRUE, 0);
  gtk_widget_show(fixed);
  g_object_set_data(G_OBJECT(dialog), HVX_KEY_CONTENT_AREA, fixed);
  return fixed;
}

void pin_template_size(GtkWidget* dialog, GtkWidget* fixed, int32_t width, int32_t height) {
  if (fixed) gtk_widget_set_size_request(fixed, width, height);
  g_object_set_data(G_OBJECT(dialog), "hvx-dialog-template-w", GINT_TO_POINTER(width));
  g_object_set_data(G_OBJECT(dialog), "hvx-dialog-template-h", GINT_TO_POINTER(height));
  gtk_window_set_default_size(GTK_WINDOW(dialog), width, height);
  GdkGeometry hints{};
  hints.min_width = width;
  hints.min_height = height;
  gtk_window_set_geometry_hints(GTK_WINDOW(dialog), nullptr, &hints, GDK_HINT_MIN_SIZE);
}

bool sized_to_template(GtkWidget* dialog) {
  GtkWidget* area = hvx_gtk_content_area(dialog);
  int width = template_dimension(dialog, "hvx-dialog-template-w");
  int height = template_dimension(dialog, "hvx-dialog-template-h");
  if (!area || !GTK_IS_FIXED(area) || width <= 0 || height <= 0) return true;
  return gtk_widget_get_allocated_width(area) >= width &&
         gtk_widget_get_allocated_height(area) >= height;
}

gboolean size_when_idle(gpointer data) {
  auto* dialog = static_cast<GtkWidget*>(data);
  if (gtk_widget_get_realized(dialog)) hvx_gtk_apply_client_size(dialog);
  g_object_unref(dialog);
  return G_SOURCE_REMOVE;
}

void size_to_template(GtkWidget* dialog) {
  for (int pass = 0; pass < kSizingPasses; ++pass) {
    hvx_gtk_apply_client_size(dialog);
    hvx_gtk_process_pending();
    if (sized_to_template(dialog)) break;
  }
  g_idle_add(size_when_idle, g_object_ref(dialog));
}

}  // namespace

void hvx_backend_dismiss_loading_window() { hvx_gtk_loading_window_dismiss(); }

void hvx_backend_dialog_made(hvx_window_record* record, int32_t width, int32_t height) {
  GtkWidget* dialog = toplevel_of(record);
  if (!dialog) return;
  drop_draw_area(dialog);
  GtkWidget* fixed = fixed_content_area(dialog);
  // Held to what X holds, as the window's own size is: GTK would clamp the
  // allocation anyway, after long sizing passes towards the unreachable.
  if (width > 0 && height > 0)
    pin_template_size(dialog, fixed, hvx_gtk_clamp_coord(width), hvx_gtk_clamp_coord(height));
  hvx_gtk_apply_dialog_style(dialog);
  gtk_widget_hide(dialog);
}

void hvx_backend_dialog_present(hvx_window_record* record) {
  GtkWidget* dialog = toplevel_of(record);
  if (!dialog) return;
  hvx_gtk_map_with_children(dialog);
  hvx_gtk_process_pending();
  if (!toplevel_of(record)) return;
  size_to_template(dialog);
  GtkWidget* area = hvx_gtk_content_area(dialog);
  if (area && GTK_IS_FIXED(area)) hvx_gtk_fixed_stack_labels_below(GTK_FIXED(area));
  hvx_gtk_focus_first_field(area ? area : dialog);
  hvx_gtk_apply_client_size(dialog);
  gtk_window_present(GTK_WINDOW(dialog));
  hvx_gtk_connect_dialog_tab(dialog);
}

// Not modal to the toolkit: other windows' events and timers keep flowing.
void hvx_backend_dialog_run(const hvx_window_record* record) {
  while (!record->closed && record->platform) gtk_main_iteration_do(TRUE);
  for (int i = 0; i < kEventsAfterRun && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
  gtk_main_iteration_do(FALSE);
}

void hvx_backend_dialog_hide(hvx_window_record* record) {
  if (GtkWidget* dialog = toplevel_of(record)) {
    gtk_widget_hide(dialog);
    hvx_gtk_process_pending();
  }
}

void hvx_backend_centre_window(int32_t window) {
  if (GtkWidget* toplevel = hvx_gtk_toplevel(window))
    gtk_window_set_position(GTK_WINDOW(toplevel), GTK_WIN_POS_CENTER_ALWAYS);
}
