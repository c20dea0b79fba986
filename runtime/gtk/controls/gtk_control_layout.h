// Putting control widgets into a window's content area.
#pragma once

#include <gtk/gtk.h>

struct hvx_gtk_placement {
  int kind;  // folded type code (hvx_control_kind)
  int x, y, width, height;
  bool value_static;
};

// Places a new control's widget in the window as hvx_control does: in the
// fixed content area with the offsets, stacking and template sizing, in a
// box content area at the start, or in the window itself when it has no
// proper structure.
void hvx_gtk_place_control(GtkWidget* toplevel, GtkWidget* widget,
                           const hvx_gtk_placement& placement);

// Packs a status bar at the bottom of the window's box; false when the
// window has no box for it.
bool hvx_gtk_pack_status_bar(GtkWidget* toplevel, GtkWidget* bar);

// Restacks the window's fixed content area now if controls were added since
// its last restack. Before the first map this is far cheaper than at
// realisation: children put back into an unrealised fixed are not realised
// one by one.
void hvx_gtk_restack_pending(GtkWidget* toplevel);
