#include "gtk/window/gtk_monitor.h"

bool hvx_gtk_primary_monitor_geometry(GdkRectangle* geometry) {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return false;
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return false;
  gdk_monitor_get_geometry(monitor, geometry);
  return true;
}
