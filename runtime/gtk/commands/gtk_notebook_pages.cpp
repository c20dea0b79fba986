// Notebooks of text pages: page identifiers, tabs with a close button and
// focusing a page.
#include <halvex/controls.h>

#include "gtk/controls/gtk_control.h"
#include "gtk/commands/gtk_notebook.h"
#include "gtk/commands/gtk_page_text_view.h"
#include "gtk/window/gtk_text.h"

namespace {

struct tab_callback {
  hvx_page_tab_callback callback;
  void* user_data;
};

void close_clicked(GtkButton* button, gpointer data) {
  auto* target = static_cast<tab_callback*>(data);
  target->callback(button, target->user_data);
}

void free_tab_callback(gpointer data, GClosure*) { g_free(data); }

GtkWidget* tab_label(const char* title) {
  char caption[HVX_LABEL_TEXT_SIZE];
  hvx_gtk_win32_text_for_gtk_label(hvx_gtk_text(title).c_str(), caption);
  GtkWidget* label = gtk_label_new(caption);
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_widget_set_hexpand(label, TRUE);
  return label;
}

GtkWidget* close_button(hvx_page_tab_callback callback, void* user_data) {
  GtkWidget* button = gtk_button_new_with_label("X");
  gtk_button_set_relief(GTK_BUTTON(button), GTK_RELIEF_NONE);
  if (callback) {
    auto* target = g_new(tab_callback, 1);
    *target = tab_callback{callback, user_data};
    g_signal_connect_data(button, "clicked", G_CALLBACK(close_clicked), target, free_tab_callback,
                          GConnectFlags{});
  }
  return button;
}

}  // namespace

GtkNotebook* hvx_gtk_notebook_or_null(void* widget) {
  return GTK_IS_NOTEBOOK(widget) ? GTK_NOTEBOOK(widget) : nullptr;
}

extern "C" {

void hvx_gtk_set_pgident(void* page, int32_t identifier) {
  if (GTK_IS_WIDGET(page)) hvx_gtk_set_data_int(page, HVX_KEY_PAGE_ID, identifier);
}

void hvx_gtk_notebook_set_page_tab(void* notebook, void* page, const char* title,
                                   hvx_page_tab_callback callback, void* user_data) {
  GtkNotebook* book = hvx_gtk_notebook_or_null(notebook);
  if (!book || !GTK_IS_WIDGET(page)) return;
  GtkWidget* tab = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
  gtk_box_pack_start(GTK_BOX(tab), tab_label(title), TRUE, TRUE, 0);
  gtk_box_pack_end(GTK_BOX(tab), close_button(callback, user_data), FALSE, FALSE, 0);
  gtk_widget_show_all(tab);
  GtkWidget* child = GTK_WIDGET(page);
  // A page of no container yet joins the notebook with its tab.
  if (!gtk_widget_get_parent(child))
    gtk_notebook_append_page(book, child, tab);
  else if (gtk_widget_get_parent(child) == GTK_WIDGET(book))
    gtk_notebook_set_tab_label(book, child, tab);
  else
    gtk_widget_destroy(tab);
}

void hvx_notebook_focus_page(void* notebook, int32_t index) {
  GtkNotebook* book = hvx_gtk_notebook_or_null(notebook);
  if (!book || index < 0 || index >= gtk_notebook_get_n_pages(book)) return;
  gtk_notebook_set_current_page(book, index);
  hvx_gtk_focus_page_later(gtk_notebook_get_nth_page(book, index));
}

}  // extern "C"
