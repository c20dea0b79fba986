// Notebooks over GtkNotebook: the pages' tabs and the notebook's look.
#pragma once

#include <gtk/gtk.h>

// The widget as a notebook, or null.
GtkNotebook* hvx_gtk_notebook_or_null(void* widget);
