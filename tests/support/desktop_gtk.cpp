#include "support/desktop.h"

#include <X11/keysym.h>

#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace hvxtest::desktop {

namespace {

// The client area is the window's content below any menu bar: the GTK
// back end draws and places controls in the toplevel's coordinates.
Window client_window(int32_t window) { return gtk::x_window(window); }

KeySym keysym_of(int vk) {
  if (vk >= '0' && vk <= '9') return static_cast<KeySym>(XK_0 + (vk - '0'));
  if (vk >= 'A' && vk <= 'Z') return static_cast<KeySym>(XK_a + (vk - 'A'));
  switch (vk) {
    case 0x08: return XK_BackSpace;
    case 0x09: return XK_Tab;
    case 0x0D: return XK_Return;
    case 0x10: return XK_Shift_L;
    case 0x1B: return XK_Escape;
    case 0x20: return XK_space;
    case 0x25: return XK_Left;
    case 0x26: return XK_Up;
    case 0x27: return XK_Right;
    case 0x28: return XK_Down;
    case 0x70: return XK_F1;
    default: return NoSymbol;
  }
}

}  // namespace

bool loop_until(const std::function<bool()>& condition, int timeout_ms) {
  return gtk::loop_until(condition, timeout_ms);
}

void loop_for(int ms) { gtk::loop_for(ms); }

bool shown(int32_t window) { return gtk::viewable(window); }

bool focus(int32_t window) { return gtk::focus_window(window); }

void click(int32_t window, int x, int y) { x11::click(client_window(window), x, y); }

void button_down(int32_t window, int x, int y) {
  x11::move_pointer(client_window(window), x, y);
  x11::button_down(1);
}

void button_up() { x11::button_up(1); }

void key_down(int vk) { x11::key_down(keysym_of(vk)); }
void key_up(int vk) { x11::key_up(keysym_of(vk)); }
void key_tap(int vk) { x11::key_tap(keysym_of(vk)); }

void type(const char* text) {
  for (; *text; ++text) {
    char c = *text;
    key_tap(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
}

uint32_t pixel(int32_t window, int x, int y) {
  Window native = client_window(window);
  return native ? x11::pixel(native, x, y) : kNoPixel;
}

bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms) {
  return loop_until([&] { return pixel(window, x, y) == expected; }, timeout_ms);
}

void request_close(int32_t window) { x11::request_close(client_window(window)); }

}  // namespace hvxtest::desktop
