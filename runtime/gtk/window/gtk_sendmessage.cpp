// Win32-style messages to text views: selection, line offsets, event mask.
#include <halvex/controls.h>
#include <halvex/program.h>

#include <algorithm>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_controlcmd.h"

namespace {

constexpr char kEventMask[] = "hvx-event-mask";

enum : int32_t {
  kSetRedraw = 11,
  kSetSelection = 1025,
  kSetOptions = 1051,
  kEventMaskMessage = 1093,
  kLineIndex = 1211,
  kFirstVisibleLine = 1230,
  kScrollPosition = 1245,
  kScrollPositionToo = 1246
};

GtkTextView* text_view_of(gpointer object) {
  GtkWidget* inner = GTK_IS_WIDGET(object) ? hvx_gtk_edit_inner(GTK_WIDGET(object)) : nullptr;
  return GTK_IS_TEXT_VIEW(inner) ? GTK_TEXT_VIEW(inner) : nullptr;
}

GtkTextView* target_view(intptr_t target, int32_t id) {
  if (id != 0) {
    if (GtkTextView* view =
            text_view_of(hvx_gtk_resolve_control_widget(static_cast<int32_t>(target), id)))
      return view;
  }
  return text_view_of(hvx_hwnd_resolve(static_cast<int32_t>(target)));
}

intptr_t swap_event_mask(GtkTextView* view, intptr_t wparam, intptr_t lparam) {
  intptr_t previous = reinterpret_cast<intptr_t>(g_object_get_data(G_OBJECT(view), kEventMask));
  intptr_t mask = wparam != 0 ? lparam : 0;
  g_object_set_data(G_OBJECT(view), kEventMask, reinterpret_cast<gpointer>(mask));
  return previous;
}

intptr_t first_visible_line(GtkTextView* view) {
  GtkTextIter at;
  gtk_text_view_get_line_at_y(view, &at, 0, nullptr);
  return gtk_text_iter_get_line(&at);
}

intptr_t scroll_position(GtkTextView* view) {
  GtkWidget* scrolled = hvx_gtk_scrolled_for_text(GTK_WIDGET(view));
  if (!scrolled) return 0;
  GtkAdjustment* adjustment = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
  return static_cast<intptr_t>(gtk_adjustment_get_value(adjustment));
}

int clamp_offset(intptr_t offset) {
  return static_cast<int>(std::clamp<intptr_t>(offset, 0, G_MAXINT));
}

}  // namespace

extern "C" intptr_t hvx_gtk_sendmessage(intptr_t target, int32_t message, intptr_t wparam,
                                        intptr_t lparam, int32_t id) {
  GtkTextView* view = target_view(target, id);
  if (!view) return 0;
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  switch (message) {
    case kSetRedraw:
      if (wparam != 0) gtk_widget_queue_draw(GTK_WIDGET(view));
      return 0;
    case kSetSelection:
      hvx_gtk_select_offsets(buffer, clamp_offset(wparam), clamp_offset(lparam));
      return 0;
    case kSetOptions: return 0;
    case kEventMaskMessage: return swap_event_mask(view, wparam, lparam);
    case kLineIndex: return hvx_gtk_line_start_offset(buffer, clamp_offset(wparam));
    case kFirstVisibleLine: return first_visible_line(view);
    case kScrollPosition:
    case kScrollPositionToo: return scroll_position(view);
    default: return 0;
  }
}
