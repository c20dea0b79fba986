// The start-up baseline doing the arcade's work up to its first frame: a
// window of the arcade's size and place whose frame is drawn on the first
// tick of a 40 ms timer, the same rectangles and text, into an image that the
// window's repaint copies out.
#include <gtk/gtk.h>

namespace {

constexpr int kWidth = 480, kHeight = 680;

struct Frame {
  GtkWidget* area = nullptr;
  cairo_surface_t* image = nullptr;
};

void fill(cairo_t* cr, int x, int y, int width, int height, int r, int g, int b) {
  cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

void text(cairo_t* cr, int x, int y, const char* words) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("sans 16 bold");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, words, -1);
  cairo_set_source_rgb(cr, 220 / 255.0, 230 / 255.0, 245 / 255.0);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

// The arcade's first frame: the formation, the ship, the captions, the lives.
void draw_frame(cairo_t* cr) {
  static const int kRows[4][3] = {{40, 140, 200}, {30, 160, 70}, {180, 120, 20}, {170, 30, 40}};
  fill(cr, 0, 0, kWidth, kHeight, 8, 10, 22);
  for (int i = 0; i < 32; ++i) {
    const int* c = kRows[i / 8];
    fill(cr, 36 + 48 * (i % 8), 70 + 36 * (i / 8), 28, 16, c[0], c[1], c[2]);
  }
  fill(cr, 210, 580, 36, 14, 200, 210, 240);
  text(cr, 16, 8, "KORVALIX");
  text(cr, 16, 640, "Written by the generator using hvxc");
  text(cr, 300, 8, "SHIPS");
  for (int k = 0; k < 3; ++k) fill(cr, 390 + 22 * k, 10, 16, 10, 200, 210, 240);
}

gboolean tick(gpointer data) {
  auto* frame = static_cast<Frame*>(data);
  if (!frame->image)
    frame->image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(frame->image);
  draw_frame(cr);
  cairo_destroy(cr);
  gtk_widget_queue_draw(frame->area);
  return G_SOURCE_CONTINUE;
}

gboolean repaint(GtkWidget*, cairo_t* cr, gpointer data) {
  auto* frame = static_cast<Frame*>(data);
  if (!frame->image) return FALSE;
  cairo_set_source_surface(cr, frame->image, 0, 0);
  cairo_paint(cr);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  Frame frame;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "timer frame");
  gtk_window_set_default_size(GTK_WINDOW(window), kWidth, kHeight);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_move(GTK_WINDOW(window), 80, 40);
  frame.area = gtk_drawing_area_new();
  gtk_widget_set_size_request(frame.area, kWidth, kHeight);
  g_signal_connect(frame.area, "draw", G_CALLBACK(repaint), &frame);
  gtk_container_add(GTK_CONTAINER(window), frame.area);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_timeout_add(40, tick, &frame);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
