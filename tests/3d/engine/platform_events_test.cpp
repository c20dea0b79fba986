// Event processing of the 3D windows where the window system has its own
// say: a window manager that maps windows late, another window holding the
// focus (X), and the thread's quit message (Windows).
#include "../screen_case.h"

#include "3d/platform.h"

namespace {

#ifdef _WIN32

TEST(PlatformEvents, PumpingLeavesTheQuitMessageForTheProgram) {
  int32_t screen[2] = {};
  ASSERT_NE(hvx3dtest::open_screen(screen), 0);
  PostQuitMessage(7);
  EXPECT_EQ(GETKEYSTATE(37), 0);
  MSG message;
  ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

#else

int errors_seen = 0;

// As a toolkit's handler would, it takes every error as the program's end.
int fatal_handler(Display*, XErrorEvent*) {
  ++errors_seen;
  return 0;
}

Window focused_window() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(hvxtest::x11::display(), &focus, &revert);
  return focus;
}

TEST(PlatformEvents, FocusWaitsForTheWindowManagerToMapTheWindow) {
  Display* manager = hvxtest::x11::display();
  const Window root = DefaultRootWindow(manager);
  // The test is the window manager: maps are asked of it, not done.
  XSelectInput(manager, root, SubstructureRedirectMask);
  XSync(manager, False);
  XSetErrorHandler(fatal_handler);

  int32_t screen[2] = {};
  const int32_t handle = hvx3dtest::open_screen(screen);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(errors_seen, 0);
  EXPECT_FALSE(hvx3dtest::still_open(handle));

  XMapWindow(manager, hvx3dtest::native_window(handle));
  XSync(manager, False);
  EXPECT_TRUE(hvxtest::wait_until(
      [&] { return focused_window() == hvx3dtest::native_window(handle); }, 5000,
      hvx3d_platform_pump_all));
  EXPECT_EQ(errors_seen, 0);
  XSelectInput(manager, root, NoEventMask);
  XSync(manager, False);
}

// Keys held for another program's window are not the 3D program's: the
// keyboard is read live only while a 3D window has the focus.
TEST(PlatformEvents, KeysGoUnreadWhileAnotherWindowHasTheFocus) {
  int32_t screen[2] = {};
  const int32_t handle = hvx3dtest::open_screen(screen);
  ASSERT_NE(handle, 0);
  ASSERT_TRUE(hvx3dtest::key_state_becomes(37, 0));
  Display* other = hvxtest::x11::display();
  const Window elsewhere = XCreateSimpleWindow(other, DefaultRootWindow(other), 700, 600, 100, 100,
                                               0, 0, 0);
  XMapWindow(other, elsewhere);
  XSync(other, False);
  ASSERT_TRUE(hvxtest::wait_until([&] {
    hvxtest::x11::focus(elsewhere);
    hvx3d_platform_pump_all();
    return focused_window() == elsewhere;
  }));
  hvxtest::x11::key_down(XK_Left);
  hvxtest::pump_for(100, [] { hvx3d_platform_pump_all(); });
  EXPECT_EQ(GETKEYSTATE(37), 0);
  hvxtest::x11::key_up(XK_Left);

  hvxtest::x11::focus(hvx3dtest::native_window(handle));
  hvxtest::x11::key_down(XK_Left);
  EXPECT_TRUE(hvx3dtest::key_state_becomes(37, 1));
  hvxtest::x11::key_up(XK_Left);
  XDestroyWindow(other, elsewhere);
  XSync(other, False);
}

#endif

}  // namespace
