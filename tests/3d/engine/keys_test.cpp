// Keys and close requests reach a 3D program through GETKEYSTATE, from real
// input (XTest on X, SendInput under Windows).
#include "../screen_case.h"

#include "3d/engine/key_table.h"
#include "3d/platform.h"

namespace {

using hvx3dtest::Key;

TEST(Keys, ArrowsEscapeAndCloseAsTheProgramPollsThem) {
  int32_t screen[2] = {};
  const int32_t handle = hvx3dtest::open_screen(screen);
  ASSERT_NE(handle, 0);
  ASSERT_TRUE(hvx3dtest::key_state_becomes(37, 0));

  for (Key key : {Key::left, Key::keypad_left}) {
    hvx3dtest::press(key);
    EXPECT_TRUE(hvx3dtest::key_state_becomes(37, 1));
    hvx3dtest::release(key);
    EXPECT_TRUE(hvx3dtest::key_state_becomes(37, 0));
  }
  // Keys that are no game keys are left to the window layer.
  EXPECT_EQ(hvx_3d_try_getkeystate(65), -1);
  EXPECT_EQ(hvx_3d_try_getkeystate(90), 0);
  EXPECT_EQ(hvx_3d_try_getkeystate(256), -1);
  EXPECT_EQ(hvx_3d_try_getkeystate(-5), -1);

  // A close request only asks the program to quit.
  EXPECT_EQ(GETKEYSTATE(27), 0);
  hvx3dtest::request_close(handle);
  EXPECT_TRUE(hvxtest::wait_until([] { return g_want_quit != 0; }, 5000, [] {
    hvx3dtest::pump();
    hvx3d_platform_pump_all();
  }));
  EXPECT_TRUE(hvx3dtest::still_open(handle));
  EXPECT_EQ(GETKEYSTATE(27), 1);
}

TEST(Keys, EscapeAnswersOneForGood) {
  int32_t screen[2] = {};
  ASSERT_NE(hvx3dtest::open_screen(screen), 0);
  ASSERT_TRUE(hvx3dtest::key_state_becomes(27, 0));
  hvx3dtest::press(Key::escape);
  EXPECT_TRUE(hvx3dtest::key_state_becomes(27, 1));
  hvx3dtest::release(Key::escape);
  hvxtest::pump_for(100, [] { GETKEYSTATE(27); });
  EXPECT_EQ(GETKEYSTATE(27), 1);
  EXPECT_EQ(g_want_quit, 1);
}

}  // namespace
