#include "gtk/window/gtk_window_close.h"

#include <cstdio>

#include <halvex/window.h>

#include "core/handlers.h"
#include "core/window/layer_hooks.h"
#include "core/program_state.h"
#include "gtk/menus/gtk_menu_state.h"
#include "core/window/dialogs/modal_state.h"
#include "gtk/window/gtk_timer.h"

int32_t g_hvx_delete_event_depth = 0;

namespace {

constexpr uint32_t kMenuGuardMs = 5000;

bool is_main(const hvx_window_record* record) {
  return record->handle != 0 && record->handle == g_main_window_handle;
}

bool is_modal_window(int32_t handle) { return g_hvx_domodal_win != 0 && handle == g_hvx_domodal_win; }

// The record loses its window; a main window also gives up being main.
void forget_window(hvx_window_record* record) {
  if (is_main(record)) g_main_window_handle = 0;
  hvx_mark_window_closed(record);
}

gboolean quit_nested_loop(gpointer) {
  if (gtk_main_level() > 0) gtk_main_quit();
  return G_SOURCE_REMOVE;
}

gboolean on_delete_event(GtkWidget* widget, GdkEvent*, gpointer) {
  ++g_hvx_delete_event_depth;
  for (int i = 0; i < hvx_window_count(); ++i) {
    hvx_window_record* record = hvx_window_at(i);
    if (record->platform == widget && record->handler) {
      hvx_deliver_guarded(record->handler, HVX_MSG_CLOSE);
      break;
    }
  }
  --g_hvx_delete_event_depth;
  return FALSE;  // GTK goes on to destroy the window
}

void on_destroy(GtkWidget*, gpointer data) {
  auto* record = static_cast<hvx_window_record*>(data);
  if (!record) {
    std::fputs("WARNING: on_window_destroy called with NULL window data\n", stderr);
    return;
  }
  if (record->closed) return;
  if (auto let_go = hvx_hooks().screen.window_destroyed) let_go(record->handle);
  bool was_main = is_main(record);
  hvx_gtk_remove_timer(record);
  if (is_modal_window(record->handle)) {
    if (!g_hvx_domodal_result_explicit) g_hvx_domodal_result = 2;
  } else if (was_main) {
    if (gtk_main_level() > 0)
      gtk_main_quit();
    else
      g_idle_add(quit_nested_loop, nullptr);
  }
  forget_window(record);
}

// Closing other windows right after a menu pick, from outside the menu's
// handler, is refused.
bool refused_after_menu_pick(int32_t handle) {
  if (g_last_menu_activation_time == 0 || g_main_window_handle == 0) return false;
  uint32_t elapsed = hvx_gtk_monotonic_ms() - static_cast<uint32_t>(g_last_menu_activation_time);
  if (elapsed >= kMenuGuardMs || g_hvx_inside_menu_handler || handle == g_main_window_handle)
    return false;
  std::fprintf(stderr,
               "WARNING: hvx_closewindow called %u ms after menu activation (menu_id=%d) - "
               "BLOCKING!\n",
               elapsed, g_last_menu_id);
  return true;
}

hvx_window_record* find_record_to_close(int32_t handle) {
  hvx_window_record* record = hvx_find_open_window(handle);
  if (record || handle != g_main_window_handle) return record;
  for (int i = 0; i < hvx_window_count(); ++i) {
    hvx_window_record* candidate = hvx_window_at(i);
    if (candidate->handle == handle || (candidate->handle == 0 && candidate->platform))
      return candidate;
  }
  return nullptr;
}

void destroy_platform(hvx_window_record* record) {
  if (!record->platform || !GTK_IS_WIDGET(record->platform)) return;
  gtk_widget_destroy(GTK_WIDGET(record->platform));
}

}  // namespace

void hvx_gtk_connect_close_signals(GtkWidget* toplevel, hvx_window_record* record) {
  g_signal_connect(toplevel, "delete-event", G_CALLBACK(on_delete_event), nullptr);
  g_signal_connect(toplevel, "destroy", G_CALLBACK(on_destroy), record);
}

extern "C" int32_t hvx_closewindow(int32_t handle) {
  if (refused_after_menu_pick(handle)) return 0;
  hvx_window_record* record = find_record_to_close(handle);
  if (!record) return 0;
  if (is_modal_window(handle)) {
    if (g_hvx_delete_event_depth == 0) destroy_platform(record);
    forget_window(record);
  } else if (record->closed || !record->platform) {
    hvx_mark_window_closed(record);
  } else if (g_hvx_delete_event_depth > 0) {
    return 0;
  } else if (!GTK_IS_WIDGET(record->platform)) {
    std::fputs("WARNING: hvx_closewindow: platform_window is not a GtkWidget, clearing\n", stderr);
    forget_window(record);
  } else {
    destroy_platform(record);
    hvx_mark_window_closed(record);
  }
  return 0;
}
