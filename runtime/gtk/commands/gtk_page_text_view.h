// The text view shown by a notebook page, and focusing it on a page switch.
#pragma once

#include <gtk/gtk.h>

// The page's first text view (cached on the page), or null.
GtkWidget* hvx_page_get_text_view(GtkWidget* page);

// The page's text view showing buffer (cached on the page), or null.
GtkWidget* hvx_page_find_text_view_of_buffer(GtkWidget* page, GtkTextBuffer* buffer);

// Focuses the page's text view from an idle callback.
void hvx_gtk_focus_page_later(GtkWidget* page);

// The tab control's "switch-page" handler, connected after the default one.
void hvx_gtk_notebook_switch_page_cb(GtkNotebook* notebook, GtkWidget* page, guint index,
                                     gpointer id);
