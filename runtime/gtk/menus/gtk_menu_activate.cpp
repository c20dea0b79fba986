#include "gtk/menus/gtk_menu_activate.h"

#include <cstdio>

#include "core/handlers.h"
#include "core/program_state.h"
#include "gtk/menus/gtk_menu_state.h"
#include "gtk/window/gtk_quark.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr int kEventsBefore = 10;
constexpr int kEventsAfter = 5;

void not_found(int32_t item_window) {
  std::fprintf(stderr,
               "ERROR: menu_item_activated: window or handler not found (item_win=%d main=%d)\n",
               item_window, g_main_window_handle);
}

void warn_if_bar_orphaned(hvx_window_record* record) {
  GtkWidget* bar = hvx_gtk_menu_bar(record);
  if (!bar || !GTK_IS_WIDGET(bar) || !gtk_widget_get_parent(bar))
    std::fprintf(stderr, "WARNING: menu_item_activated: menu bar %p is orphaned or invalid!\n",
                 static_cast<void*>(bar));
}

void pump(int events) {
  for (int i = 0; i < events && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

void report_after_handler(int32_t handle, void* platform) {
  hvx_window_record* after = nullptr;
  for (int i = 0; i < hvx_window_count() && !after; ++i)
    if (hvx_window_at(i)->handle == handle) after = hvx_window_at(i);
  if (!after) {
    std::fprintf(stderr, "ERROR: Menu handler destroyed window (handle was %d)\n", handle);
  } else if (after->closed || !after->platform) {
    std::fprintf(stderr, "WARNING: Menu handler closed window or cleared platform (handle was %d)\n",
                 handle);
  } else if (after->platform != platform) {
    std::fprintf(stderr, "ERROR: Menu handler changed window platform pointer! (was %p, now %p)\n",
                 platform, after->platform);
  }
}

void deliver_pick(hvx_window_record* record, int32_t id) {
  g_current_menu_id = id;
  g_current_message = HVX_MSG_MENUPICK;
  g_last_menu_id = id;
  pump(kEventsBefore);  // lets the menu close and the screen update first
  g_current_menu_id = id;
  g_current_message = HVX_MSG_MENUPICK;
  const int32_t handle = record->handle;
  void* platform = record->platform;
  g_hvx_inside_menu_handler = 1;
  hvx_deliver_direct(record->handler, HVX_MSG_MENUPICK);
  g_hvx_inside_menu_handler = 0;
  report_after_handler(handle, platform);
  g_current_message = 0;
  pump(kEventsAfter);
}

void on_activate(GtkWidget* item, gpointer data) {
  const int32_t id = GPOINTER_TO_INT(data);
  const int32_t item_window =
      GPOINTER_TO_INT(g_object_get_qdata(G_OBJECT(item), hvx_gtk_quark<HVX_KEY_WINDOW_HANDLE>()));
  hvx_window_record* record = item_window ? hvx_find_open_window(item_window) : nullptr;
  if (!record) record = hvx_find_open_window(g_main_window_handle);
  if (!record) {
    g_last_menu_activation_time = static_cast<int32_t>(hvx_gtk_monotonic_ms());
    not_found(item_window);
    return;
  }
  warn_if_bar_orphaned(record);
  g_last_menu_activation_time = static_cast<int32_t>(hvx_gtk_monotonic_ms());
  if (!record->handler) {
    not_found(item_window);
    return;
  }
  if (record->closed || !hvx_gtk_toplevel(record->handle)) {
    std::fputs("ERROR: menu_item_activated: window is closed or invalid\n", stderr);
    return;
  }
  deliver_pick(record, id);
}

}  // namespace

bool hvx_gtk_connect_menu_activation(GtkWidget* item, int32_t id) {
  return g_signal_connect(item, "activate", G_CALLBACK(on_activate), GINT_TO_POINTER(id)) != 0;
}

void hvx_gtk_set_menu_check(GtkCheckMenuItem* item, bool check) {
  // Setting the state activates the item: the program's own change is not a pick.
  const auto handler = reinterpret_cast<gpointer>(on_activate);
  g_signal_handlers_block_matched(item, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
  gtk_check_menu_item_set_active(item, check);
  g_signal_handlers_unblock_matched(item, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, handler, nullptr);
}
