// Drawing contexts: on this back end the window handle stands for its own
// context, and the Win32 context calls have nothing to do.
#include <halvex/canvas.h>

#include "core/window/backend.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window.h"

intptr_t hvx_backend_device_context(hvx_window_record* record) { return record->handle; }

extern "C" {

void ReleaseHDC(int32_t window) {
  GtkWidget* toplevel = hvx_gtk_toplevel(window);
  if (!toplevel) return;
  hvx_gtk_canvas_queue_repaint(toplevel);
  hvx_gtk_process_pending();
}

int32_t DrawEdge(intptr_t, void*, uint32_t, uint32_t) { return 0; }
int32_t SetMapMode(intptr_t, int32_t) { return 0; }
intptr_t SelectObject(intptr_t, intptr_t) { return 0; }
int32_t DeleteDC(intptr_t) { return 0; }

}  // extern "C"
