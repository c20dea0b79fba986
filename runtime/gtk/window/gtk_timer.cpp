#include "gtk/window/gtk_timer.h"

#include <gtk/gtk.h>

#include "core/handlers.h"
#include "core/window/backend.h"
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

// The record keeps the identifier the ticks deliver.
void hvx_backend_start_timer(hvx_window_record* record, int32_t interval_ms, int32_t) {
  hvx_gtk_remove_timer(record);
  record->backend->timer_source = g_timeout_add(static_cast<guint>(interval_ms), on_timer, record);
}

// The window has one timer, stopped whatever identifier is named.
void hvx_backend_stop_timer(hvx_window_record* record, int32_t) { hvx_gtk_remove_timer(record); }
