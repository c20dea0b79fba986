// What the 3D screen tests share: the back buffer read back before the swap,
// and the screen's native window as the user meets it (its place, title,
// keys and close request) on either platform.
#pragma once

#include <gtest/gtest.h>

#include <halvex.h>

#include <string>
#include <vector>

#include "3d/engine/gl.h"
#include "3d/engine/tables.h"
#include "support/wait.h"

#ifdef _WIN32
#include "3d/win32/window_record.h"
#include "support/win32_key_input.h"
#include "support/win32_session.h"
#else
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include "3d/linux/window_record.h"
#include "support/x11_display.h"
#endif

namespace hvx3dtest {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Lets a failed colour comparison print as (140, 166, 115) instead of as raw bytes.
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The back buffer of the current context, rows from the top.
class Frame {
 public:
  // Build a Frame after drawing and before C3DScreen_RenderScene: it reads GL_BACK, whose content
  // is undefined once the buffers are swapped. The pixels are copied, so a Frame stays valid while
  // later scenes are drawn.
  Frame(int width, int height) : width_(width), height_(height), bytes_(width * height * 4) {
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes_.data());
  }
  Rgb at(int x, int y) const {
    // OpenGL stores the bottom row first, so y is flipped: in a 480-row frame at(10, 20) reads
    // stored row 459. Nothing checks the range, so x and y must lie inside the frame.
    const unsigned char* p = &bytes_[((height_ - 1 - y) * width_ + x) * 4];
    return {p[0], p[1], p[2]};
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  std::vector<unsigned char> bytes_;
};

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

// A 640 x 480 screen; fails the test when it cannot be made.
inline int32_t open_screen(int32_t* variable, int x = 40, int y = 30, const char* title = "Flight") {
  // EXPECT rather than ASSERT, because ASSERT can only leave a function that returns void. The
  // caller's array needs a second element, where the screen's window value is kept.
  EXPECT_EQ(C3DScreen_CreateWindowed(variable, x, y, kWidth, kHeight, 0, title), 0);
  return variable[0];
}

// Clears to black and begins a scene through the camera.
inline void begin(int32_t* screen, int32_t* camera) {
  // Made on the first call and kept, so later frames reuse the same colour.
  static void* black = RGBA(0, 0, 0, 255);
  C3DScreen_Clear(screen, black);
  C3DScreen_BeginScene(screen, camera);
}

// The two left keys differ only under X11, which has a keysym for each; on Windows both map to
// VK_LEFT.
enum class Key { left, keypad_left, escape, a };

#ifdef _WIN32

inline HWND native_window(int32_t screen) { return g_scr[screen].window->window; }

inline void pump() { hvxtest::win32::pump(); }

inline bool client_place(int32_t screen, int* x, int* y, int* width, int* height) {
  RECT outer{}, client{};
  // The place is that of the outer window, frame included, while the size is that of the client
  // area. A client rectangle starts at 0, 0, so its right and bottom are its width and height.
  if (!GetWindowRect(native_window(screen), &outer) ||
      !GetClientRect(native_window(screen), &client)) {
    return false;
  }
  *x = outer.left, *y = outer.top;
  *width = client.right, *height = client.bottom;
  return true;
}

inline std::string title_of(int32_t screen) {
  // Zeroed first, so a window without a title gives an empty string; longer titles are cut to 255
  // characters.
  char text[256] = {};
  GetWindowTextA(native_window(screen), text, sizeof text);
  return text;
}

inline WORD vk_of(Key key) {
  switch (key) {
    case Key::left:
    case Key::keypad_left:
      return VK_LEFT;
    case Key::escape:
      return VK_ESCAPE;
    default:
      // The virtual-key code of a letter is its upper-case character.
      return 'A';
  }
}

inline void press(Key key) { hvxtest::win32::key_down(vk_of(key)); }
inline void release(Key key) { hvxtest::win32::key_up(vk_of(key)); }
// Posting returns before the window has handled the message, so a test must pump or wait before it
// looks for the effect.
inline void request_close(int32_t screen) { PostMessageA(native_window(screen), WM_CLOSE, 0, 0); }
inline bool still_open(int32_t screen) { return IsWindowVisible(native_window(screen)) != 0; }

#else

inline Window native_window(int32_t screen) { return g_scr[screen].window->window; }

// Empty, so that shared waits can pass pump on either platform.
inline void pump() {}

inline bool client_place(int32_t screen, int* x, int* y, int* width, int* height) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(hvxtest::x11::display(), native_window(screen), &attributes)) {
    return false;
  }
  *width = attributes.width, *height = attributes.height;
  // The attributes give a position relative to the parent, which may be a window manager's frame,
  // so the place on the display is asked for separately.
  return hvxtest::x11::origin(native_window(screen), x, y);
}

inline std::string title_of(int32_t screen) {
  char* name = nullptr;
  // Xlib allocates the name, so it is copied and then released with XFree.
  if (!XFetchName(hvxtest::x11::display(), native_window(screen), &name) || !name) return "";
  std::string text = name;
  XFree(name);
  return text;
}

inline KeySym keysym_of(Key key) {
  switch (key) {
    case Key::left:
      return XK_Left;
    case Key::keypad_left:
      return XK_KP_Left;
    case Key::escape:
      return XK_Escape;
    default:
      return XK_a;
  }
}

inline void press(Key key) { hvxtest::x11::key_down(keysym_of(key)); }
inline void release(Key key) { hvxtest::x11::key_up(keysym_of(key)); }
inline void request_close(int32_t screen) { hvxtest::x11::request_close(native_window(screen)); }
inline bool still_open(int32_t screen) {
  XWindowAttributes attributes{};
  // A window that is unmapped, or has an unmapped ancestor, counts as closed.
  return XGetWindowAttributes(hvxtest::x11::display(), native_window(screen), &attributes) &&
         attributes.map_state == IsViewable;
}

#endif

// Waits until GETKEYSTATE answers `expected` for the key.
inline bool key_state_becomes(int32_t vk, int32_t expected) {
  // Polls because a key event reaches the program some time after the call that sent it.
  return hvxtest::wait_until([&] { return GETKEYSTATE(vk) == expected; }, 5000, pump);
}

}  // namespace hvx3dtest
