// How a notebook shows itself: the edge its tabs sit on, whether the tabs
// and the frame around the pages show, and whether the tabs scroll.
#include <halvex/controls.h>

#include "gtk/commands/gtk_notebook.h"

extern "C" {

void hvx_notebook_set_show_tabs(void* notebook, int32_t flag) {
  if (GtkNotebook* book = hvx_gtk_notebook_or_null(notebook))
    gtk_notebook_set_show_tabs(book, flag != 0);
}

void hvx_notebook_set_show_border(void* notebook, int32_t flag) {
  if (GtkNotebook* book = hvx_gtk_notebook_or_null(notebook))
    gtk_notebook_set_show_border(book, flag != 0);
}

void hvx_notebook_set_scrollable(void* notebook, int32_t flag) {
  if (GtkNotebook* book = hvx_gtk_notebook_or_null(notebook))
    gtk_notebook_set_scrollable(book, flag != 0);
}

void hvx_notebook_set_tab_pos(void* notebook, int32_t position) {
  static constexpr GtkPositionType kPositions[] = {GTK_POS_LEFT, GTK_POS_RIGHT, GTK_POS_TOP,
                                                   GTK_POS_BOTTOM};
  GtkNotebook* book = hvx_gtk_notebook_or_null(notebook);
  if (book && position >= 0 && position < 4) gtk_notebook_set_tab_pos(book, kPositions[position]);
}

void hvx_debug_notebook(void*) {}

}  // extern "C"
