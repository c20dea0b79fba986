// The kept draw commands a window replays on every repaint while it has no
// canvas: drawn as each statement would draw them, runs of lines of one
// colour stroked as one path.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <vector>

#include "gtk/draw/gtk_draw_commands.h"

namespace {

class Replay : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    commands = g_ptr_array_new_with_free_func(
        reinterpret_cast<GDestroyNotify>(hvx_draw_command_free));
  }
  void TearDown() override {
    g_ptr_array_unref(commands);
    gtk_widget_destroy(toplevel);
  }

  void line(int y, uint32_t colour) {
    hvx_draw_command* c = hvx_draw_command_new(HVX_DRAW_LINE);
    c->x1 = 10;
    c->x2 = 90;
    c->y1 = c->y2 = y;
    c->line_color = colour;
    g_ptr_array_add(commands, c);
  }
  void rect(int x, uint32_t fill) {
    hvx_draw_command* c = hvx_draw_command_new(HVX_DRAW_RECT);
    c->x = x;
    c->y = 60;
    c->width = 20;
    c->height = 20;
    c->fill = fill;
    c->outline = HVX_NO_COLOUR;
    g_ptr_array_add(commands, c);
  }

  void text(const char* words) {
    hvx_draw_command* c = hvx_draw_command_new(HVX_DRAW_TEXT);
    c->x1 = 5;
    c->y1 = 5;
    c->text = g_strdup(words);
    c->text_color = 0x007800;
    g_ptr_array_add(commands, c);
  }

  // The 0x00RRGGBB pixels of replaying the list (on a context moved by
  // shift, as a repaint's may be), or of rasterising each record on its own
  // context.
  std::vector<uint32_t> draw(bool replay, int shift = 0) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, shift, shift);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (replay) {
      hvx_gtk_replay_draw_commands(cr, toplevel, commands);
    } else {
      for (guint i = 0; i < commands->len; ++i) {
        cairo_t* own = cairo_create(surface);  // as each statement draws
        hvx_gtk_rasterise(own, toplevel,
                          *static_cast<hvx_draw_command*>(g_ptr_array_index(commands, i)));
        cairo_destroy(own);
      }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::vector<uint32_t> pixels;
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    int stride = cairo_image_surface_get_stride(surface) / 4;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) pixels.push_back(data[y * stride + x] & 0xFFFFFF);
    cairo_surface_destroy(surface);
    return pixels;
  }

  uint32_t at(const std::vector<uint32_t>& pixels, int x, int y) { return pixels[y * 100 + x]; }

  GtkWidget* toplevel = nullptr;
  GPtrArray* commands = nullptr;
};

TEST_F(Replay, DrawsEveryKindInOrder) {
  line(10, 0xFF0000);
  line(30, 0x0000FF);
  rect(10, 0x00FF00);
  rect(20, 0x123456);  // overlaps the first: drawn after it
  EXPECT_EQ(draw(true), draw(false));
  std::vector<uint32_t> replayed = draw(true);
  EXPECT_EQ(at(replayed, 15, 70), 0x00FF00u);
  EXPECT_EQ(at(replayed, 25, 70), 0x123456u);
}

// A half-covered line drawn twice darkens; in one path it is covered once.
TEST_F(Replay, LinesOfOneColourAreOnePath) {
  line(40, 0xFF0000);
  line(40, 0xFF0000);
  std::vector<uint32_t> replayed = draw(true);
  std::vector<uint32_t> separate = draw(false);
  EXPECT_NE(at(replayed, 50, 40), at(separate, 50, 40));
  g_ptr_array_remove_index(commands, 1);
  EXPECT_EQ(draw(true), replayed);
}

TEST_F(Replay, AColourChangeStartsANewPath) {
  line(40, 0xFF0000);
  line(40, 0xFF0001);
  EXPECT_EQ(draw(true), draw(false));
}

// A circle after wide lines keeps its own outline width.
TEST_F(Replay, CircleAfterLinesKeepsItsOutlineWidth) {
  g_object_set_data(G_OBJECT(toplevel), "canvas-pen-width", GINT_TO_POINTER(9));
  line(10, 0xFF0000);
  hvx_draw_command* c = hvx_draw_command_new(HVX_DRAW_CIRCLE);
  c->cx = 50;
  c->cy = 60;
  c->radius = 20;
  c->fill = 0x0000FF;
  c->outline = 0x00FF00;
  g_ptr_array_add(commands, c);
  EXPECT_EQ(draw(true), draw(false));
}

// Text laid out for the canvas and for a repaint's context comes out the
// same, wherever it was laid out first.
TEST_F(Replay, TextOnAMovedContextIsTheSameText) {
  text("Hello");
  std::vector<uint32_t> plain = draw(false);
  std::vector<uint32_t> moved = draw(true, 7);
  std::vector<uint32_t> again = draw(false);
  EXPECT_EQ(again, plain);
  int ink = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 90; ++x) {
      ASSERT_EQ(at(moved, x + 7, y + 7), at(plain, x, y)) << x << "," << y;
      ink += at(plain, x, y) != 0xFFFFFF;
    }
  EXPECT_GT(ink, 20);
}

TEST_F(Replay, AnotherKindEndsThePath) {
  line(40, 0xFF0000);
  rect(80, 0x00FF00);
  line(40, 0xFF0000);
  EXPECT_EQ(draw(true), draw(false));
}

}  // namespace
