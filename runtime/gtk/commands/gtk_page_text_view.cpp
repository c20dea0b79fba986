#include "gtk/commands/gtk_page_text_view.h"

namespace {

constexpr char HVX_PAGE_TEXT_VIEW[] = "HVX_PAGE_TEXT_VIEW";

// The first text view depth-first, of buffer when one is given.
GtkWidget* first_text_view(GtkWidget* widget, GtkTextBuffer* buffer = nullptr) {
  if (GTK_IS_TEXT_VIEW(widget) &&
      (!buffer || gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget)) == buffer))
    return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* l = children; l && !found; l = l->next)
    found = first_text_view(GTK_WIDGET(l->data), buffer);
  g_list_free(children);
  return found;
}

// The cache holds a weak reference: a destroyed view reads as none.
GtkWidget* cached_view(GtkWidget* page) {
  auto* ref = static_cast<GWeakRef*>(g_object_get_data(G_OBJECT(page), HVX_PAGE_TEXT_VIEW));
  if (!ref) return nullptr;
  auto* view = static_cast<GtkWidget*>(g_weak_ref_get(ref));
  if (!view) return nullptr;
  g_object_unref(view);  // the page's tree keeps it alive
  bool inside = view == page || gtk_widget_is_ancestor(view, page);
  return inside && GTK_IS_TEXT_VIEW(view) ? view : nullptr;
}

void free_weak_ref(gpointer data) {
  auto* ref = static_cast<GWeakRef*>(data);
  g_weak_ref_clear(ref);
  g_free(ref);
}

void cache_view(GtkWidget* page, GtkWidget* view) {
  if (!view) {
    g_object_set_data(G_OBJECT(page), HVX_PAGE_TEXT_VIEW, nullptr);
    return;
  }
  auto* ref = g_new0(GWeakRef, 1);
  g_weak_ref_init(ref, view);
  g_object_set_data_full(G_OBJECT(page), HVX_PAGE_TEXT_VIEW, ref, free_weak_ref);
}

void focus_once_mapped(GtkWidget* view, gpointer) {
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(focus_once_mapped), nullptr);
  gtk_widget_grab_focus(view);
}

// A page shown for the first time has its view realized only when it is
// mapped, which may come after this idle pass.
gboolean focus_page_view(gpointer page) {
  GtkWidget* view = hvx_page_get_text_view(GTK_WIDGET(page));
  if (!view) return G_SOURCE_REMOVE;
  if (gtk_widget_get_realized(view))
    gtk_widget_grab_focus(view);
  else if (gtk_widget_get_visible(view))
    g_signal_connect_after(view, "map", G_CALLBACK(focus_once_mapped), nullptr);
  return G_SOURCE_REMOVE;
}

}  // namespace

GtkWidget* hvx_page_get_text_view(GtkWidget* page) {
  if (!GTK_IS_WIDGET(page)) return nullptr;
  if (GtkWidget* view = cached_view(page)) return view;
  GtkWidget* view = first_text_view(page);
  cache_view(page, view);
  return view;
}

GtkWidget* hvx_page_find_text_view_of_buffer(GtkWidget* page, GtkTextBuffer* buffer) {
  GtkWidget* view = hvx_page_get_text_view(page);
  if (view && gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)) == buffer) return view;
  view = first_text_view(page, buffer);
  cache_view(page, view);
  return view;
}

void hvx_gtk_focus_page_later(GtkWidget* page) {
  if (!GTK_IS_WIDGET(page)) return;
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, focus_page_view, g_object_ref(page), g_object_unref);
}

void hvx_gtk_notebook_switch_page_cb(GtkNotebook* notebook, GtkWidget* page, guint index,
                                     gpointer) {
  GtkWidget* numbered = gtk_notebook_get_nth_page(notebook, static_cast<gint>(index));
  hvx_gtk_focus_page_later(numbered ? numbered : page);
}
