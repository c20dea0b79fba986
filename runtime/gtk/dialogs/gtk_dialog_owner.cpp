#include "gtk/dialogs/gtk_dialog_owner.h"

#include "gtk/window/gtk_toolkit.h"
#include "gtk/window/gtk_window.h"

GtkWindow* hvx_gtk_dialog_owner(int32_t window) {
  GtkWidget* toplevel = hvx_gtk_toplevel(window);
  return toplevel && GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
}

gint hvx_gtk_run_modal(GtkWidget* dialog, GtkWindow* owner) {
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  if (owner) gtk_window_set_transient_for(GTK_WINDOW(dialog), owner);
  return gtk_dialog_run(GTK_DIALOG(dialog));
}

void hvx_gtk_finish_dialog(GtkWidget* dialog) {
  gtk_widget_destroy(dialog);
  hvx_gtk_process_pending();
}
