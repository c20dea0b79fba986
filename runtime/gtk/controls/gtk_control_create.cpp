// Creating controls: the native half of hvx_control, and CreateControl.
#include <cstdio>

#include <halvex/controls.h>
#include <halvex/program.h>

#include "core/window/backend.h"
#include "core/window/controls/control_kinds.h"
#include "core/program_state.h"
#include "core/window/window_table.h"
#include "gtk/controls/gtk_control.h"
#include "gtk/controls/gtk_control_kinds.h"
#include "gtk/controls/gtk_control_layout.h"
#include "gtk/window/gtk_geometry_limits.h"
#include "gtk/window/gtk_loading_window.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

constexpr unsigned HVX_PUMP_EVERY = 64;

unsigned g_creation_count = 0;

// Keeps the interface alive while a program builds a large form.
void pump_now_and_then() {
  if (++g_creation_count % HVX_PUMP_EVERY != 0) return;
  if (!g_hvx_handler_busy) hvx_gtk_process_pending();
  hvx_gtk_loading_window_keep_alive();
}

bool is_value_static(int kind, int32_t style, const char* text, int32_t width, int32_t height) {
  return kind == HVX_CTL_STATIC && (style & 0xF) != HVX_SS_BITMAP && !*text && width >= 1 &&
         width <= 119 && height >= 1 && height <= 22;
}

bool toolkit_or_report(const char* routine) {
  if (hvx_gtk_ensure_toolkit()) return true;
  std::fprintf(stderr, "ERROR: %s: GTK init failed (no display?).\n", routine);
  return false;
}

GtkWidget* toplevel_of(const hvx_window_record* record) {
  return GTK_IS_WINDOW(record->platform) ? GTK_WIDGET(record->platform) : nullptr;
}

}  // namespace

void* hvx_backend_create_control(hvx_window_record* record, const hvx_control_request& r) {
  if (!toolkit_or_report("hvx_control")) return nullptr;
  GtkWidget* toplevel = toplevel_of(record);
  if (!toplevel) return nullptr;
  pump_now_and_then();
  hvx_gtk_text utf8(r.text);
  GtkWidget* widget = hvx_gtk_build_control(r.type, utf8.c_str(), r.style, r.id);
  if (!widget) return nullptr;
  int kind = hvx_control_kind(r.type);
  if (kind != HVX_CTL_STATUSBAR || !hvx_gtk_pack_status_bar(toplevel, widget)) {
    hvx_gtk_placement placement{kind,
                                hvx_gtk_clamp_coord(r.x),
                                hvx_gtk_clamp_coord(r.y),
                                hvx_gtk_clamp_coord(r.width),
                                hvx_gtk_clamp_coord(r.height),
                                is_value_static(kind, r.style, utf8.c_str(), r.width, r.height)};
    hvx_gtk_place_control(toplevel, widget, placement);
  }
  gtk_widget_show_all(widget);
  return widget;
}

extern "C" {

void* CreateControl(int32_t type, const char* text, int32_t, int32_t, int32_t, int32_t,
                    int32_t style, int32_t id) {
  if (!toolkit_or_report("CreateControl")) return nullptr;
  hvx_gtk_text utf8(text);
  GtkWidget* widget = hvx_gtk_build_detached_control(type, utf8.c_str(), style, id);
  int count = hvx_window_count();
  hvx_window_record* last = count > 0 ? hvx_window_at(count - 1) : nullptr;
  hvx_gtk_register_control(last ? last->handle : 0, id, widget);
  return widget;
}

}  // extern "C"
