// The screen the back end places windows on.
#pragma once

#include <gtk/gtk.h>

// Geometry of the primary monitor (monitor 0 when none is primary); false
// without a display or monitor.
bool hvx_gtk_primary_monitor_geometry(GdkRectangle* geometry);
