// What the GTK back end keeps of the keys pressed on the X server (XTest):
// the typed character the 2D screen reads, its own key table, and the map
// from GDK key values to virtual keys.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <halvex/input.h>
#include <halvex/window.h>

#include <string>
#include <vector>

#include "gtk/input/gtk_key_map.h"
#include "support/case_name.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

using hvxtest::gtk::focus_window;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

std::vector<int32_t> g_key_codes;

int main_handler() {
  if (hvx_get_message() == HVX_MSG_KEYDOWN) g_key_codes.push_back(CODE);
  return 0;
}

// Polls as a game loop does until the key reads as wanted.
bool key_state_becomes(int32_t vk, int32_t wanted) {
  return hvxtest::wait_until([vk, wanted] { return GETKEYSTATE(vk) == wanted; });
}

class Keyboard : public testing::Test {
 protected:
  void SetUp() override {
    main_ = hvx_openwindow(50, 50, 200, 150, 0, 0, "keys", main_handler);
    ASSERT_TRUE(focus_window(main_));
  }
  void TearDown() override { x11::key_up(XK_a); }
  int32_t main_ = 0;
};

TEST_F(Keyboard, TypedCharacterIsKeptForTheScreen) {
  x11::key_tap(XK_a);
  ASSERT_TRUE(loop_until([] { return !g_key_codes.empty(); }));
  EXPECT_STREQ(hvx_gtk_pending_key, "a");
}

TEST_F(Keyboard, OpeningAWindowClearsTheKeyState) {
  x11::key_down(XK_a);
  ASSERT_TRUE(key_state_becomes(65, 1));
  hvx_openwindow(300, 300, 100, 100, 0, 0, "fresh", nullptr);
  EXPECT_EQ(hvx_gtk_vk_down[65], 0);
}

struct OldCodeCase {
  int32_t code, vk;
};

void PrintTo(const OldCodeCase& c, std::ostream* os) { *os << c.code << " is " << c.vk; }

class OldKeyCodes : public testing::TestWithParam<OldCodeCase> {};

TEST_P(OldKeyCodes, ReadTheStateOfTheirVirtualKey) {
  hvx_init(0, nullptr);
  hvx_gtk_vk_down[GetParam().vk] = 1;
  EXPECT_EQ(HVX_KEYDOWN(GetParam().code), 1);
  hvx_gtk_vk_down[GetParam().vk] = 0;
  EXPECT_EQ(HVX_KEYDOWN(GetParam().code), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, OldKeyCodes,
                         testing::Values(OldCodeCase{1, 27}, OldCodeCase{19, 82},
                                         OldCodeCase{44, 90}, OldCodeCase{45, 88},
                                         OldCodeCase{200, 38}, OldCodeCase{201, 33},
                                         OldCodeCase{203, 37}, OldCodeCase{205, 39},
                                         OldCodeCase{208, 40}, OldCodeCase{209, 34},
                                         OldCodeCase{65, 65}, OldCodeCase{32, 32}),
                         hvxtest::CaseName());

struct MapCase {
  guint keyval;
  int32_t vk;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << gdk_keyval_name(c.keyval); }

class KeyMap : public testing::TestWithParam<MapCase> {};

TEST_P(KeyMap, GdkKeyValueToVirtualKey) {
  EXPECT_EQ(hvx_gtk_vk_from_keyval(GetParam().keyval), GetParam().vk);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyMap,
    testing::Values(MapCase{GDK_KEY_space, 32}, MapCase{GDK_KEY_0, 48}, MapCase{GDK_KEY_9, 57},
                    MapCase{GDK_KEY_A, 65}, MapCase{GDK_KEY_Z, 90}, MapCase{GDK_KEY_a, 65},
                    MapCase{GDK_KEY_z, 90}, MapCase{GDK_KEY_Escape, 27}, MapCase{GDK_KEY_Left, 37},
                    MapCase{GDK_KEY_Up, 38}, MapCase{GDK_KEY_Right, 39}, MapCase{GDK_KEY_Down, 40},
                    MapCase{GDK_KEY_KP_Left, 100}, MapCase{GDK_KEY_KP_4, 100},
                    MapCase{GDK_KEY_KP_Down, 98}, MapCase{GDK_KEY_KP_2, 98},
                    MapCase{GDK_KEY_KP_Page_Down, 99}, MapCase{GDK_KEY_KP_3, 99},
                    MapCase{GDK_KEY_KP_End, 97}, MapCase{GDK_KEY_KP_1, 97},
                    MapCase{GDK_KEY_KP_Begin, 101}, MapCase{GDK_KEY_KP_5, 101},
                    MapCase{GDK_KEY_Shift_L, 0}, MapCase{GDK_KEY_F1, 0}, MapCase{GDK_KEY_Return, 0},
                    MapCase{GDK_KEY_exclam, 0}, MapCase{GDK_KEY_KP_6, 0},
                    MapCase{GDK_KEY_EuroSign, 0}),
    hvxtest::CaseName());

}  // namespace
