// A control keeps its template size whatever it shows: text wider than a
// button is cut at the button's edge and leaves its neighbour as it was.
#include <gtest/gtest.h>
#include <X11/Xutil.h>

#include <vector>

#include "support/gtk_control_window.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::Rect;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

std::vector<uint32_t> capture(Window window, const Rect& r) {
  std::vector<uint32_t> pixels;
  XImage* image = XGetImage(x11::display(), window, r.x, r.y, r.width, r.height, AllPlanes, ZPixmap);
  if (!image) return pixels;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  XDestroyImage(image);
  return pixels;
}

void face_down(int32_t window, int32_t id) {
  hvx_setcontroltext(window, id, "?");
  SETFONT(window, "sans", 16, 700, 0, id);
  SETCONTROLCOLOR(window, id, RGB(210, 220, 255), RGB(24, 36, 72));
}

TEST(Tiles, ALongNameIsCutAtTheTileAndItsNeighbourStaysAsItWas) {
  ControlWindow window(440, 140);
  constexpr int32_t kTile = 1, kNeighbour = 2;
  hvx_control(window.handle, 128, "?", 16, 16, 200, 100, 0, kTile);
  hvx_control(window.handle, 128, "?", 224, 16, 200, 100, 0, kNeighbour);
  face_down(window.handle, kTile);
  face_down(window.handle, kNeighbour);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(kNeighbour));
  Rect neighbour = window.rect(kNeighbour);
  ASSERT_TRUE(loop_until([&] {
    return window.screen_pixel(neighbour.x + 12, neighbour.y + 12) == 0x182448;
  }));
  std::vector<uint32_t> before = capture(window.x_window(), neighbour);
  ASSERT_FALSE(before.empty());

  hvx_setcontroltext(window.handle, kTile, "Og\n118 Oganesson");
  SETFONT(window.handle, "sans", 16, 700, 0, kTile);
  SETCONTROLCOLOR(window.handle, kTile, RGB(16, 20, 40), RGB(245, 248, 255));
  Rect tile = window.rect(kTile);
  ASSERT_TRUE(loop_until([&] { return window.screen_pixel(tile.x + 12, tile.y + 12) == 0xF5F8FF; }));
  hvxtest::gtk::loop_for(100);

  tile = window.rect(kTile);
  EXPECT_EQ(tile.width, 200);
  EXPECT_EQ(tile.height, 100);
  EXPECT_EQ(window.rect(kNeighbour).x, neighbour.x);
  std::vector<uint32_t> after = capture(window.x_window(), neighbour);
  ASSERT_EQ(after.size(), before.size());
  size_t changed = 0;
  for (size_t i = 0; i < after.size(); ++i) changed += after[i] != before[i];
  EXPECT_EQ(changed, 0u) << "pixels of the neighbour tile changed";
}

}  // namespace
