// Moving, resizing and hiding controls, and placing prepared widgets.
#include <algorithm>

#include <halvex/controls.h>
#include <halvex/program.h>

#include "core/window/backend.h"
#include "core/window/window_table.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/window/gtk_geometry_limits.h"

namespace {

int offset_x(GtkWidget* widget) {
  if (GTK_IS_ENTRY(widget)) return 12;
  if (GTK_IS_SCROLLED_WINDOW(widget) && !hvx_gtk_is_list_like(widget)) return 12;
  if (GTK_IS_LABEL(widget) && hvx_gtk_data_int(widget, HVX_KEY_VALUE_STATIC)) return 40;
  return 0;
}

void resize(GtkWidget* widget, int width, int height) {
  if (GTK_IS_ENTRY(widget))
    hvx_gtk_entry_pin_template_size(widget, width >= 20 ? width - 12 : width, std::max(height, 26));
  else if (GTK_IS_LABEL(widget))
    hvx_gtk_label_pin_template_size(widget, width, std::max(height, 22));
  else if (GTK_IS_SCROLLED_WINDOW(widget))
    hvx_gtk_scrolled_pin_template_size(widget, width, height);
  else if (GTK_IS_BUTTON(widget))
    hvx_gtk_button_pin_template_size(widget, width, height);
  else
    gtk_widget_set_size_request(widget, width, height);
}

GtkWidget* open_toplevel(int32_t window) {
  hvx_window_record* record = hvx_find_open_window(window);
  return record && GTK_IS_WINDOW(record->platform) ? GTK_WIDGET(record->platform) : nullptr;
}

}  // namespace

void hvx_backend_hide_control(const hvx_control_record* control) {
  if (!GTK_IS_WIDGET(control->platform)) return;
  GtkWidget* widget = GTK_WIDGET(control->platform);
  gtk_widget_set_no_show_all(widget, TRUE);
  gtk_widget_hide(widget);
}

void hvx_backend_place_control(const hvx_control_record* control, int32_t x, int32_t y,
                               int32_t width, int32_t height) {
  if (!GTK_IS_WIDGET(control->platform)) return;
  GtkWidget* widget = GTK_WIDGET(control->platform);
  gtk_widget_set_no_show_all(widget, FALSE);
  gtk_widget_show(widget);
  GtkWidget* parent = gtk_widget_get_parent(widget);
  if (GTK_IS_FIXED(parent))
    gtk_fixed_move(GTK_FIXED(parent), widget, hvx_gtk_clamp_coord(int64_t{x} + offset_x(widget)),
                   hvx_gtk_clamp_coord(y));
  if (width > 0 && height > 0) resize(widget, hvx_gtk_clamp_coord(width), hvx_gtk_clamp_coord(height));
}

extern "C" {

void hvx_gtk_pack_child(int32_t window, void* child, int32_t x, int32_t y, int32_t width,
                        int32_t height) {
  GtkWidget* toplevel = open_toplevel(window);
  if (!GTK_IS_WIDGET(child) || !toplevel) return;
  GtkWidget* widget = GTK_WIDGET(child);
  GtkWidget* area = hvx_gtk_find_content_area(toplevel);
  if (GTK_IS_FIXED(area))
    gtk_fixed_put(GTK_FIXED(area), widget, hvx_gtk_clamp_coord(std::max(x, 0)),
                  hvx_gtk_clamp_coord(std::max(y, 0)));
  else if (GTK_IS_BOX(area))
    gtk_box_pack_start(GTK_BOX(area), widget, FALSE, FALSE, 0);
  else
    gtk_container_add(GTK_CONTAINER(area ? area : toplevel), widget);
  if (width > 0 && height > 0)
    gtk_widget_set_size_request(widget, hvx_gtk_clamp_coord(width), hvx_gtk_clamp_coord(height));
  gtk_widget_show_all(widget);
}

}  // extern "C"
