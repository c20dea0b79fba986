// The size of a window's drawing surface as programs ask for it.
#include "core/window/backend.h"
#include "gtk/window/gtk_window.h"

namespace {

using client_rect = hvx_client_rect;

// Allocated when laid out, else requested, else a fixed fallback.
int32_t area_dimension(int allocated, int requested, int32_t fallback) {
  if (allocated >= 2) return allocated;
  return requested < 1 ? fallback : requested;
}

client_rect draw_area_rect(GtkWidget* area) {
  int requested_w = 0, requested_h = 0;
  gtk_widget_get_size_request(area, &requested_w, &requested_h);
  return {0, 0, area_dimension(gtk_widget_get_allocated_width(area), requested_w, 400),
          area_dimension(gtk_widget_get_allocated_height(area), requested_h, 300)};
}

client_rect window_rect(GtkWidget* toplevel) {
  if (GtkWidget* area = hvx_gtk_draw_area(toplevel)) return draw_area_rect(area);
  GtkWidget* child = GTK_IS_BIN(toplevel) ? gtk_bin_get_child(GTK_BIN(toplevel)) : nullptr;
  if (child) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(child, &allocation);
    return {allocation.x, allocation.y, allocation.width, allocation.height};
  }
  client_rect rect{0, 0, 0, 0};
  if (GTK_IS_WINDOW(toplevel)) gtk_window_get_size(GTK_WINDOW(toplevel), &rect.width, &rect.height);
  return rect;
}

}  // namespace

bool hvx_backend_client_rect(hvx_window_record* record, hvx_client_rect* rect) {
  GtkWidget* toplevel = hvx_gtk_record_toplevel(record);
  if (!toplevel) return false;
  *rect = window_rect(toplevel);
  return true;
}
