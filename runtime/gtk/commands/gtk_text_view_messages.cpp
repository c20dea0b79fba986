// The native half of the text-view messages: finding the view, redrawing,
// the stored event mask, what the view shows.
#include <halvex/program.h>

#include "core/window/backend.h"
#include "gtk/controls/gtk_control.h"

namespace {

constexpr char kEventMask[] = "hvx-event-mask";

GtkTextView* text_view_of(gpointer object) {
  GtkWidget* inner = GTK_IS_WIDGET(object) ? hvx_gtk_edit_inner(GTK_WIDGET(object)) : nullptr;
  return GTK_IS_TEXT_VIEW(inner) ? GTK_TEXT_VIEW(inner) : nullptr;
}

}  // namespace

void* hvx_backend_message_text_view(intptr_t target, int32_t id) {
  if (id != 0) {
    if (GtkTextView* view =
            text_view_of(hvx_gtk_resolve_control_widget(static_cast<int32_t>(target), id)))
      return view;
  }
  return text_view_of(hvx_hwnd_resolve(static_cast<int32_t>(target)));
}

void hvx_backend_text_redraw(void* view) { gtk_widget_queue_draw(GTK_WIDGET(view)); }

intptr_t hvx_backend_swap_event_mask(void* view, intptr_t mask) {
  intptr_t previous = reinterpret_cast<intptr_t>(g_object_get_data(G_OBJECT(view), kEventMask));
  g_object_set_data(G_OBJECT(view), kEventMask, reinterpret_cast<gpointer>(mask));
  return previous;
}

int32_t hvx_backend_text_first_visible_line(void* view) {
  GtkTextIter at;
  gtk_text_view_get_line_at_y(GTK_TEXT_VIEW(view), &at, 0, nullptr);
  return gtk_text_iter_get_line(&at);
}

int32_t hvx_backend_text_scroll_position(void* view) {
  GtkWidget* scrolled = hvx_gtk_scrolled_for_text(GTK_WIDGET(view));
  if (!scrolled) return 0;
  GtkAdjustment* adjustment = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
  return static_cast<int32_t>(gtk_adjustment_get_value(adjustment));
}
