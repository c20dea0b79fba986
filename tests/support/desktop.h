// One way to drive either back end from a contract suite: the loop, real
// input and what the screen shows, in terms of the library's own window
// handles and client coordinates. Each back end has its file behind it
// (desktop_gtk.cpp over X11 and XTest, desktop_win32.cpp over SendInput and
// the screen's own pixels under Wine), so a contract case is written once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <halvex/program.h>
#include <halvex/window.h>

namespace hvxtest::desktop {

inline constexpr uint32_t kNoPixel = 0xFFFFFFFFu;

// Runs the back end's event processing until condition holds or timeout_ms
// passes; returns whether it held.
bool loop_until(const std::function<bool()>& condition, int timeout_ms = 5000);

// Runs event processing for the whole period (for what must NOT happen).
void loop_for(int ms);

// The window is on screen.
bool shown(int32_t window);

// Opens a plain window and runs the loop until it is on screen.
inline int32_t open_shown_window(const char* title, hvx_handler handler = nullptr) {
  int32_t window = hvx_openwindow(10, 10, 420, 260, 0, 0, title, handler);
  loop_until([window] { return shown(window); });
  return window;
}

// Runs the loop until the window is on screen and has the keyboard focus.
bool focus(int32_t window);

// The window has the keyboard focus, and within it the control, as the
// program gives it (SETFOCUS).
bool focus_control(int32_t window, int32_t id);

// A real click of button 1 at client coordinates of the window.
void click(int32_t window, int x, int y);

// Button 1 pressed at client coordinates of the window, and released where
// the pointer is.
void button_down(int32_t window, int x, int y);
void button_up();

// A real press and release of a key, by Win32 virtual-key code (letters,
// digits, space, Return, Escape, Tab, Back, the arrows, Home, End, Shift,
// Control, Alt, F1).
void key_tap(int vk);
void key_down(int vk);
void key_up(int vk);

// Types each character of text as key taps (letters typed lower-case,
// digits, space, and the path characters / . - \\ :).
void type(const char* text);

// What the screen shows at client coordinates of the window, as 0x00RRGGBB,
// or kNoPixel when it cannot be read.
uint32_t pixel(int32_t window, int x, int y);

// Runs the loop until the screen shows `expected` there.
bool shows(int32_t window, int x, int y, uint32_t expected, int timeout_ms = 5000);

// What the 2D screen's own window (CREATESCREEN) shows over pixel (x, y)
// of its frame, as 0x00RRGGBB, or kNoPixel; and the loop run until it shows
// `expected`.
uint32_t screen2d_pixel(int x, int y);
bool screen2d_shows(int x, int y, uint32_t expected, int timeout_ms = 5000);
// Runs the loop until the 2D screen's own window has the keyboard focus.
bool focus_screen2d();

// The close request a user makes from the window's frame.
void request_close(int32_t window);

// The text a status bar control shows in one pane, or "<none>".
std::string status_text(int32_t window, int32_t id, int pane);

// Two pages of memory, the first readable and writable, the second not: for
// operands that must not be read past their end.
class PageEdge {
 public:
  PageEdge();
  ~PageEdge();
  PageEdge(const PageEdge&) = delete;
  PageEdge& operator=(const PageEdge&) = delete;
  // The address `back` bytes before the unreadable page.
  char* before_end(std::size_t back) const { return unreadable() - back; }
  char* unreadable() const { return base_ + size_; }

 private:
  std::size_t size_;
  char* base_;
};

// Answers the next dialog of the system or the toolkit (a common request, a
// message box) that comes up while a program's call runs its own loop: once
// the dialog is on screen with the keyboard focus, `act` runs, acting by
// real keys and clicks. Destroy it after the call returns.
class DialogAnswer {
 public:
  explicit DialogAnswer(std::function<void()> act, int timeout_ms = 10000);
  ~DialogAnswer();
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  bool answered() const;
  std::string title() const;  // the dialog's caption when it was answered

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// A real click on the button labelled `label` (as shown, without its
// mnemonic mark) of the dialog being answered, from inside a DialogAnswer's
// act; false when it has none.
bool click_dialog_button(const char* label);

// From inside a DialogAnswer's act: repeats `act` every 100 ms until the
// dialog being answered has given its answer (at most 5 s), for requests
// that may let a first Enter pass while they still fill their lists. `act`
// must not refer to anything that may be gone by then.
void repeat_until_dialog_answers(std::function<void()> act);

// An item of the window's menu bar, found by identifier as the toolkit's
// own menus hold it (the first one a search of the bar meets).
struct MenuItem {
  bool found = false;
  bool enabled = false;
  bool checked = false;
  int depth = 0;  // 0 directly in a drop-down, 1 inside one popup, ...
};
MenuItem menu_item(int32_t window, int32_t id);

// How many drop-downs the window's bar holds, and whether one can be opened.
int menu_titles(int32_t window);
bool menu_title_enabled(int32_t window, int position);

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
bool notebook_tab(int32_t window, int32_t notebook, int index, bool close_button, Area* area,
                  int timeout_ms = 5000);

// Runs the loop until the notebook and its current page are on screen: the
// part of the window the notebook takes, and the part its page takes.
bool notebook_page(int32_t window, int32_t notebook, Area* whole, Area* page);

// The width of a tree-form list's column as the toolkit lays it out, or -1
// when there is no such column; and the width its columns share.
int list_column_width(int32_t window, int32_t list, int column);
int list_room(int32_t window, int32_t list);

// The page (as CreateControl gave it) has the keyboard focus.
bool page_focused(void* page);

}  // namespace hvxtest::desktop
