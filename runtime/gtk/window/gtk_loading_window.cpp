#include "gtk/window/gtk_loading_window.h"

#include "core/environment.h"
#include "core/program_state.h"
#include "core/window/dialogs/modal_state.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"

namespace {

GtkWidget* g_loading_window = nullptr;

bool loading_requested() {
  return !g_getenv("HVX_NO_LOADING") && g_getenv("HVX_LOADING") && !g_hvx_suppress_loading_dialog;
}

GtkWidget* build_loading_window(GtkWidget* parent) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Loading");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_deletable(GTK_WINDOW(window), FALSE);
  gtk_window_set_transient_for(GTK_WINDOW(window), GTK_WINDOW(parent));
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER_ON_PARENT);
  gtk_window_set_keep_above(GTK_WINDOW(window), TRUE);
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
  gtk_container_set_border_width(GTK_CONTAINER(box), 20);
  const char* message = hvx_env_value("HVX_LOADING_MSG");
  hvx_gtk_text text(message ? message : "Please wait \u2014 loading\u2026");
  GtkWidget* label = gtk_label_new(text.c_str());
  gtk_widget_set_halign(label, GTK_ALIGN_CENTER);
  gtk_box_pack_start(GTK_BOX(box), label, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  return window;
}

void flush_display() {
  GdkDisplay* display = gtk_widget_get_display(g_loading_window);
  if (display) gdk_display_flush(display);
}

}  // namespace

void hvx_gtk_loading_window_open(GtkWidget* parent) {
  if (g_loading_window || !loading_requested()) return;
  g_loading_window = build_loading_window(parent);
  gtk_widget_show_all(g_loading_window);
  gtk_window_present(GTK_WINDOW(g_loading_window));
  hvx_gtk_loading_window_keep_alive();
}

bool hvx_gtk_loading_window_exists() { return g_loading_window != nullptr; }

void hvx_gtk_loading_window_dismiss() {
  if (!g_loading_window) return;
  GtkWidget* window = g_loading_window;
  g_loading_window = nullptr;
  gtk_widget_destroy(window);
  if (!g_hvx_handler_busy) hvx_gtk_process_pending();
}

void hvx_gtk_loading_window_keep_alive() {
  if (!g_loading_window) return;
  if (g_hvx_handler_busy)
    flush_display();
  else
    hvx_gtk_process_pending();
}
