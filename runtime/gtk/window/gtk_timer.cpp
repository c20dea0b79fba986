#include "gtk/window/gtk_timer.h"

#include <gtk/gtk.h>

#include <halvex/window.h>

#include "core/handlers.h"
#include "gtk/window/gtk_window_state.h"

namespace {

gboolean on_timer(gpointer data) {
  auto* record = static_cast<hvx_window_record*>(data);
  if (record->closed || !record->handler) {
    record->backend->timer_source = 0;
    return G_SOURCE_REMOVE;
  }
  CODE = record->timer_id;
  hvx_deliver_direct(record->handler, HVX_MSG_TIMER);
  return G_SOURCE_CONTINUE;
}

}  // namespace

void hvx_gtk_remove_timer(hvx_window_record* record) {
  if (record->backend->timer_source) g_source_remove(record->backend->timer_source);
  record->backend->timer_source = 0;
}

extern "C" {

void STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id) {
  hvx_window_record* record = hvx_find_open_window(handle);
  if (!record || interval_ms < 1) return;
  hvx_gtk_remove_timer(record);
  record->timer_id = timer_id < 1 ? 1 : timer_id;
  record->backend->timer_source = g_timeout_add(static_cast<guint>(interval_ms), on_timer, record);
}

void STOPTIMER(int32_t handle, int32_t) {
  hvx_window_record* record = hvx_find_open_window(handle);
  if (record) hvx_gtk_remove_timer(record);
}

}  // extern "C"
