// One way to drive either back end from a contract suite: the loop, real
// input and what the screen shows, in terms of the library's own window
// handles and client coordinates. Each back end has its file behind it
// (desktop_gtk.cpp over X11 and XTest, desktop_win32.cpp over SendInput and
// the screen's own pixels under Wine), so a contract case is written once.
#pragma once

#include <cstdint>
#include <functional>

namespace hvxtest::desktop {

inline constexpr uint32_t kNoPixel = 0xFFFFFFFFu;

// Runs the back end's event processing until condition holds or timeout_ms
// passes; returns whether it held.
bool loop_until(const std::function<bool()>& condition, int timeout_ms = 5000);

// Runs event processing for the whole period (for what must NOT happen).
void loop_for(int ms);

// The window is on screen.
bool shown(int32_t window);

// Runs the loop until the window is on screen and has the keyboard focus.
bool focus(int32_t window);

// A real click of button 1 at client coordinates of the window.
void click(int32_t window, int x, int y);

// A real press and release of a key, by Win32 virtual-key code (letters,
// digits, space, Return, Escape, Tab, Back, the arrows, Home, End, Control).
void key_tap(int vk);
void key_down(int vk);
void key_up(int vk);

// Types each character of text as key taps (letters, digits, space).
void type(const char* text);

// What the screen shows at client coordinates of the window, as 0x00RRGGBB,
// or kNoPixel when it cannot be read.
uint32_t pixel(int32_t window, int x, int y);

// Runs the loop until the screen shows `expected` there.
bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms = 5000);

// The close request a user makes from the window's frame.
void request_close(int32_t window);

// A part of a control on screen, in client coordinates of its window.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
  int centre_x() const { return x + width / 2; }
  int centre_y() const { return y + height / 2; }
};

// Runs the loop until the list view's cell (row, column) is laid out; the
// text form has column 0 only.
bool list_cell(int32_t window, int32_t list, int row, int column, Area* area);

// Runs the loop until the notebook's tab `index` is on screen: its title,
// or its close button.
bool notebook_tab(int32_t window, int32_t notebook, int index, bool close_button, Area* area);

// The page (as CreateControl gave it) has the keyboard focus.
bool page_focused(void* page);

}  // namespace hvxtest::desktop
