// Finding widgets from (window, id) pairs and windows from widgets.
#include <halvex/program.h>

#include "core/window/control_table.h"
#include "core/program_state.h"
#include "core/window/window_table.h"
#include "gtk/controls/gtk_control.h"

namespace {

constexpr int32_t HVX_TEXT_PAGE_NOTEBOOK_ID = 200;

int page_ident(GtkWidget* page) {
  gpointer value = page ? g_object_get_data(G_OBJECT(page), HVX_KEY_PAGE_ID) : nullptr;
  return value ? GPOINTER_TO_INT(value) : -1;
}

GtkWidget* find_text_page(GtkNotebook* notebook, int32_t id) {
  int current = gtk_notebook_get_current_page(notebook);
  GtkWidget* page = current >= 0 ? gtk_notebook_get_nth_page(notebook, current) : nullptr;
  if (page && page_ident(page) == id) return page;
  int count = gtk_notebook_get_n_pages(notebook);
  for (int i = 0; i < count; ++i) {
    page = gtk_notebook_get_nth_page(notebook, i);
    if (page_ident(page) == id) return page;
  }
  return nullptr;
}

hvx_window_record* window_of_toplevel(GtkWidget* widget) {
  if (!GTK_IS_WIDGET(widget)) return nullptr;
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  return GTK_IS_WINDOW(top) ? hvx_find_open_window_by_platform(top) : nullptr;
}

GtkWidget* text_view_or_null(gpointer widget) {
  return GTK_IS_TEXT_VIEW(widget) ? GTK_WIDGET(widget) : nullptr;
}

void forget_destroyed(GtkWidget* widget, gpointer record) {
  auto* control = static_cast<hvx_control_record*>(record);
  if (control->platform == widget) hvx_set_control_platform(control, nullptr);
}

}  // namespace

// Programs may register any pointer: only widgets can be watched.
void hvx_platform_watch_control(hvx_control_record* record) {
  if (GTK_IS_WIDGET(record->platform))
    g_signal_connect(record->platform, "destroy", G_CALLBACK(forget_destroyed), record);
}

void hvx_gtk_register_control(int32_t window, int32_t id, GtkWidget* widget) {
  hvx_register_control(window, id, widget);
}

void hvx_gtk_replace_control_widget(int32_t window, int32_t id, GtkWidget* widget) {
  hvx_control_record* record = hvx_find_control(window, id);
  if (!record) return;
  hvx_set_control_platform(record, widget);
  if (widget) hvx_platform_watch_control(record);
}

// The keys are a few string constants; remembering their quarks by address
// spares a locked string lookup on every access.
GQuark hvx_gtk_key_quark(const char* key) {
  constexpr int kRemembered = 64;
  static const char* keys[kRemembered];
  static GQuark quarks[kRemembered];
  static int count = 0;
  for (int i = 0; i < count; ++i)
    if (keys[i] == key) return quarks[i];
  GQuark quark = g_quark_from_string(key);
  if (count < kRemembered) {
    keys[count] = key;
    quarks[count++] = quark;
  }
  return quark;
}

int hvx_gtk_data_int(gpointer object, const char* key) {
  return object ? GPOINTER_TO_INT(g_object_get_qdata(G_OBJECT(object), hvx_gtk_key_quark(key)))
                : 0;
}

void hvx_gtk_set_data_int(gpointer object, const char* key, int value) {
  g_object_set_qdata(G_OBJECT(object), hvx_gtk_key_quark(key), GINT_TO_POINTER(value));
}

GtkWidget* hvx_gtk_control_widget(int32_t window, int32_t id) {
  hvx_control_record* record = hvx_find_control(window, id);
  return record && GTK_IS_WIDGET(record->platform) ? GTK_WIDGET(record->platform) : nullptr;
}

GtkWidget* hvx_gtk_resolve_control_widget(int32_t window, int32_t id) {
  GtkWidget* notebook = hvx_gtk_control_widget(window, HVX_TEXT_PAGE_NOTEBOOK_ID);
  if (GTK_IS_NOTEBOOK(notebook)) {
    GtkWidget* page = find_text_page(GTK_NOTEBOOK(notebook), id);
    if (page) return page;
  }
  return hvx_gtk_control_widget(window, id);
}

hvx_window_record* hvx_gtk_resolve_handler_window(GtkWidget* widget) {
  if (hvx_window_record* record = window_of_toplevel(widget)) return record;
  if (hvx_control_record* control = hvx_find_control_by_platform(widget)) {
    if (hvx_window_record* record = hvx_find_open_window(control->window)) return record;
  }
  if (g_main_window_handle > 0 && hvx_window_count() > 0)
    return hvx_find_open_window(g_main_window_handle);
  return nullptr;
}

GtkWidget* hvx_gtk_edit_inner(GtkWidget* widget) {
  if (GTK_IS_ENTRY(widget) || GTK_IS_TEXT_VIEW(widget)) return widget;
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return nullptr;
  if (GtkWidget* view = text_view_or_null(g_object_get_data(G_OBJECT(widget), HVX_KEY_TEXT_VIEW)))
    return view;
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
  if (GtkWidget* view = text_view_or_null(child)) return view;
  if (GTK_IS_VIEWPORT(child)) return text_view_or_null(gtk_bin_get_child(GTK_BIN(child)));
  return nullptr;
}

GtkWidget* hvx_gtk_scrolled_for_text(GtkWidget* widget) {
  if (GTK_IS_SCROLLED_WINDOW(widget)) return widget;
  GtkWidget* parent = GTK_IS_WIDGET(widget) ? gtk_widget_get_parent(widget) : nullptr;
  return GTK_IS_SCROLLED_WINDOW(parent) ? parent : nullptr;
}

bool hvx_gtk_is_list_like(GtkWidget* widget) {
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return false;
  GObject* object = G_OBJECT(widget);
  return g_object_get_data(object, HVX_KEY_TREE_VIEW) ||
         g_object_get_data(object, HVX_KEY_LIST_BOX) ||
         g_object_get_data(object, HVX_KEY_LV_TEXTVIEW);
}
