// The start-up baseline: a minimal GTK program whose first frame is one
// rectangle, in a window of the arcade's size and place, the rectangle where
// and in the colour the arcade's first frame draws its ship.
#include <gtk/gtk.h>

namespace {

gboolean draw(GtkWidget*, cairo_t* cr, gpointer) {
  cairo_set_source_rgb(cr, 8 / 255.0, 10 / 255.0, 22 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 200 / 255.0, 210 / 255.0, 240 / 255.0);
  cairo_rectangle(cr, 210, 580, 36, 14);
  cairo_fill(cr);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "one rectangle");
  gtk_window_set_default_size(GTK_WINDOW(window), 480, 680);
  gtk_window_move(GTK_WINDOW(window), 80, 40);
  GtkWidget* area = gtk_drawing_area_new();
  g_signal_connect(area, "draw", G_CALLBACK(draw), nullptr);
  gtk_container_add(GTK_CONTAINER(window), area);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
