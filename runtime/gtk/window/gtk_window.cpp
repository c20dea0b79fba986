// Opening a program window: the top-level, its widget structure and its
// registration.
#include "gtk/window/gtk_window.h"

#include <cstdio>

#include "core/window/backend.h"
#include "core/handlers.h"
#include "core/program_state.h"
#include "core/window/window_table.h"
#include "gtk/draw/gtk_canvas.h"
#include "gtk/window/gtk_geometry_limits.h"
#include "gtk/input/gtk_key_map.h"
#include "gtk/input/gtk_keyboard.h"
#include "gtk/window/gtk_loading_window.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window_close.h"
#include "gtk/window/gtk_window_state.h"

namespace {

constexpr uint32_t kResizableFrame = 0x40000;
constexpr uint32_t kHideDrawArea = 0x10;

GtkWidget* object_widget(GtkWidget* toplevel, const char* key) {
  if (!toplevel) return nullptr;
  void* widget = g_object_get_data(G_OBJECT(toplevel), key);
  return (widget && GTK_IS_WIDGET(widget)) ? GTK_WIDGET(widget) : nullptr;
}

void place(GtkWindow* window, int32_t left, int32_t top) {
  if (left > 0 || top > 0) {
    gtk_window_move(window, left, top);
    g_object_set_data(G_OBJECT(window), "hvx-user-pos", GINT_TO_POINTER(1));
    g_object_set_data(G_OBJECT(window), "hvx-open-left", GINT_TO_POINTER(left));
    g_object_set_data(G_OBJECT(window), "hvx-open-top", GINT_TO_POINTER(top));
  } else if (left < 0 || top < 0) {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
}

GtkWidget* make_draw_area(GtkWidget* toplevel, bool sized, int32_t width, int32_t height,
                          bool hidden) {
  GtkWidget* area = gtk_drawing_area_new();
  gtk_widget_set_size_request(area, sized ? width : 440, sized ? height : 460);
  g_signal_connect(area, "draw", G_CALLBACK(hvx_gtk_canvas_on_draw), toplevel);
  hvx_gtk_connect_draw_area_keys(area);
  if (hidden) {
    gtk_widget_set_no_show_all(area, TRUE);
    gtk_widget_hide(area);
  }
  return area;
}

void build_structure(GtkWidget* toplevel, int32_t width, int32_t height, bool hide_area) {
  bool sized = width > 0 && height > 0;
  GtkWidget* vbox = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  GtkWidget* fixed = gtk_fixed_new();
  if (sized) gtk_widget_set_size_request(fixed, width, height);
  GtkWidget* area = make_draw_area(toplevel, sized, width, height, hide_area);
  gtk_fixed_put(GTK_FIXED(fixed), area, 0, 0);
  gtk_box_pack_start(GTK_BOX(vbox), fixed, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(toplevel), vbox);
  g_object_set_data(G_OBJECT(toplevel), HVX_KEY_VBOX, vbox);
  g_object_set_data(G_OBJECT(toplevel), HVX_KEY_CONTENT_AREA, fixed);
  g_object_set_data(G_OBJECT(toplevel), HVX_KEY_DRAW_AREA, area);
}

GtkWidget* make_toplevel(int32_t left, int32_t top, int32_t width, int32_t height, uint32_t flags,
                         const char* title) {
  GtkWidget* toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  if (!toplevel) return nullptr;
  GtkWindow* window = GTK_WINDOW(toplevel);
  hvx_gtk_text caption(title ? title : "Halvex Window");
  gtk_window_set_title(window, caption.c_str());
  if (width > 0 && height > 0) gtk_window_set_default_size(window, width, height);
  place(window, left, top);
  if (!(flags & kResizableFrame)) gtk_window_set_resizable(window, FALSE);
  return toplevel;
}

}  // namespace

GtkWidget* hvx_gtk_record_toplevel(const hvx_window_record* record) {
  return (record && GTK_IS_WIDGET(record->platform)) ? GTK_WIDGET(record->platform) : nullptr;
}

GtkWidget* hvx_gtk_toplevel(int32_t handle) { return hvx_gtk_record_toplevel(hvx_find_live_window(handle)); }

GtkWidget* hvx_gtk_vbox(GtkWidget* toplevel) { return object_widget(toplevel, HVX_KEY_VBOX); }

GtkWidget* hvx_gtk_content_area(GtkWidget* toplevel) {
  return object_widget(toplevel, HVX_KEY_CONTENT_AREA);
}

GtkWidget* hvx_gtk_draw_area(GtkWidget* toplevel) {
  return object_widget(toplevel, HVX_KEY_DRAW_AREA);
}

hvx_native_window hvx_backend_create_window(const hvx_window_request& request) {
  hvx_gtk_clear_key_state();
  if (!hvx_gtk_ensure_toolkit()) {
    std::fputs("ERROR: GTK init failed (no display?). Run in X11/Wayland or: export DISPLAY=:0\n",
               stderr);
    return {};
  }
  int32_t width = hvx_gtk_clamp_coord(request.width);
  int32_t height = hvx_gtk_clamp_coord(request.height);
  GtkWidget* toplevel = make_toplevel(hvx_gtk_clamp_coord(request.left),
                                      hvx_gtk_clamp_coord(request.top), width, height,
                                      request.flags, request.title);
  if (!toplevel) return {};
  build_structure(toplevel, width, height, (request.flags & kHideDrawArea) || request.handler);
  hvx_window_backend* state = hvx_gtk_new_window_state();
  if (!state) {
    gtk_widget_destroy(toplevel);
    return {};
  }
  return {toplevel, state};
}

void hvx_backend_discard_window(hvx_native_window window) {
  gtk_widget_destroy(GTK_WIDGET(window.platform));
  delete window.backend;
}

void hvx_backend_show_window(hvx_window_record* record) {
  GtkWidget* toplevel = GTK_WIDGET(record->platform);
  hvx_gtk_connect_close_signals(toplevel, record);
  if (record->handler && record->handle == g_main_window_handle)
    hvx_gtk_loading_window_open(toplevel);
}

void hvx_backend_window_created(hvx_window_record* record) {
  if (record->handler) hvx_deliver_guarded(record->handler, HVX_MSG_CREATE);
  hvx_gtk_loading_window_dismiss();
}
