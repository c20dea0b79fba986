// The window a program opens on either back end: shown, with a drawing area
// of exactly the size it asked for, wherever it is placed.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include <halvex/canvas.h>
#include <halvex/window.h>

#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;

struct ClientCase {
  const char* name;
  int32_t left, top, width, height;
  uint32_t flags;
};

void PrintTo(const ClientCase& c, std::ostream* out) { *out << c.name; }

class ClientArea : public testing::TestWithParam<ClientCase> {};

TEST_P(ClientArea, IsExactlyTheRequestedSize) {
  const ClientCase& c = GetParam();
  int32_t w = hvx_openwindow(c.left, c.top, c.width, c.height, c.flags, 0, "size", nullptr);
  ASSERT_GT(w, 0);
  ASSERT_TRUE(desktop::loop_until([w] { return desktop::shown(w); }));
  // A mark in the last pixel reaches the screen: the area is there in full.
  // It is drawn again until it shows, as drawing made before the GTK back
  // end's first layout is cut to a first size.
  EXPECT_TRUE(desktop::loop_until([&] {
    hvx_rect(w, c.width - 1, c.height - 1, 1, 1, 0xFFFFFFFFu, RGB(255, 0, 0));
    return desktop::pixel(w, c.width - 1, c.height - 1) == 0xFF0000u;
  }));
  int32_t left = -1, top = -1, width = 0, height = 0;
  GetClientSize(w, &left, &top, &width, &height);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, ClientArea,
                         testing::Values(ClientCase{"640x480_default", -1, -1, 640, 480, 0},
                                         ClientCase{"200x150_placed", 30, 40, 200, 150, 0},
                                         ClientCase{"480x680_default_left", -1, 20, 480, 680, 0},
                                         ClientCase{"300x200_topmost", 10, 10, 300, 200, 0x8}),
                         [](const testing::TestParamInfo<ClientCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
