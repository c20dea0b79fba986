// GetClientSize: the drawing area's size, before and after layout.
#include <gtest/gtest.h>

#include "support/gtk_canvas_window.h"

namespace {

using hvxtest::CanvasWindow;

struct Rect {
  int32_t left = -1, top = -1, width = -1, height = -1;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

Rect client_size(int32_t window) {
  Rect r;
  GetClientSize(window, &r.left, &r.top, &r.width, &r.height);
  return r;
}

TEST(CanvasClientSize, BeforeLayoutIsTheRequestedSize) {
  CanvasWindow sized(480, 680);
  EXPECT_EQ(client_size(sized.handle), (Rect{0, 0, 480, 680}));
  int32_t unsized = hvx_openwindow(0, 0, 0, 0, 0, 0, "unsized", nullptr);
  EXPECT_EQ(client_size(unsized), (Rect{0, 0, 440, 460}));
}

TEST(CanvasClientSize, AnyOutputMayBeNull) {
  CanvasWindow window(480, 680);
  int32_t height = 0;
  GetClientSize(window.handle, nullptr, nullptr, nullptr, &height);
  EXPECT_EQ(height, 680);
  GetClientSize(window.handle, nullptr, nullptr, nullptr, nullptr);
  hvx_getclientsize(window.handle, nullptr, nullptr, nullptr, nullptr);
}

// A window whose drawing area is gone reports its content's allocation.
TEST(CanvasClientSize, WithoutADrawingAreaIsTheChildsAllocation) {
  CanvasWindow window(300, 220);
  gtk_widget_destroy(window.area());
  g_object_set_data(G_OBJECT(window.toplevel()), HVX_KEY_DRAW_AREA, nullptr);
  ASSERT_TRUE(window.show());
  GtkAllocation child;
  gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(window.toplevel())), &child);
  EXPECT_EQ(client_size(window.handle), (Rect{child.x, child.y, child.width, child.height}));
  EXPECT_EQ(child.width, 300);
}

}  // namespace
