#include "support/desktop.h"

#include <windows.h>

#include <commctrl.h>

#include <halvex/controls.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <halvex/program.h>
#include <halvex/screen2d.h>

#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/win32_screen_pixels.h"
#include "support/win32_session.h"
#include "win32/commands/w32_notebook.h"

namespace hvxtest::desktop {

namespace {

HWND native(int32_t window) { return static_cast<HWND>(hvx_lookup_window_platform(window)); }

HMENU bar_of(int32_t window) {
  HWND hwnd = native(window);
  return hwnd ? GetMenu(hwnd) : nullptr;
}

// Depth first through a popup and the popups inside it.
bool find_item(HMENU menu, int32_t id, int depth, MenuItem& out) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const UINT position = static_cast<UINT>(i);
    if (HMENU popup = GetSubMenu(menu, i)) {
      if (find_item(popup, id, depth + 1, out)) return true;
    } else if (GetMenuItemID(menu, i) == static_cast<UINT>(id)) {
      const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
      out = {true, (state & (MF_GRAYED | MF_DISABLED)) == 0, (state & MF_CHECKED) != 0, depth};
      return true;
    }
  }
  return false;
}

constexpr int kCloseRoom = 22;

// A rectangle of a control's client area in its window's client area.
bool area_of(HWND control, RECT part, Area* area) {
  if (part.right <= part.left || part.bottom <= part.top) return false;
  MapWindowPoints(control, GetParent(control), reinterpret_cast<POINT*>(&part), 2);
  *area = Area{part.left, part.top, part.right - part.left, part.bottom - part.top};
  return true;
}

// The page of a notebook's tab, kept as the tab's own data.
HWND page_of(HWND book, int index) {
  TCITEMA item{};
  item.mask = TCIF_PARAM;
  if (!SendMessageA(book, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
    return nullptr;
  return reinterpret_cast<HWND>(item.lParam);
}

// Whether any of a part of a control is inside its window region (a control
// without one shows all of itself).
bool in_region(HWND control, RECT part) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  bool inside = GetWindowRgn(control, region) == ERROR || RectInRegion(region, &part);
  DeleteObject(region);
  return inside;
}

// A tab's title, beside its close button: a left tab's title reads upwards
// and ends at the top, a right tab's ends at the bottom.
RECT title_of(HWND book, RECT tab) {
  LONG style = GetWindowLongA(book, GWL_STYLE);
  if (!(style & TCS_VERTICAL))
    tab.right -= kCloseRoom;
  else if (style & TCS_RIGHT)
    tab.bottom -= kCloseRoom;
  else
    tab.top += kCloseRoom;
  return tab;
}

bool visible_area(HWND control, Area* area) {
  RECT whole{};
  return control && IsWindowVisible(control) && GetClientRect(control, &whole) &&
         area_of(control, whole, area);
}


}  // namespace

bool list_cell(int32_t window, int32_t list, int row, int column, Area* area) {
  auto* control = static_cast<HWND>(GetControlWidget(window, list));
  if (!control) return false;
  return loop_until([&] {
    RECT cell{};
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    return IsWindowVisible(control) &&
           SendMessageA(control, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(&cell)) &&
           area_of(control, cell, area);
  });
}

bool notebook_tab(int32_t window, int32_t notebook, int index, bool close_button, Area* area,
                  int timeout_ms) {
  auto* book = static_cast<HWND>(GetControlWidget(window, notebook));
  if (!book) return false;
  return loop_until([&] {
    HWND page = page_of(book, index);
    if (!page) return false;
    if (close_button) {
      hvx_w32_page* known = hvx_w32_find_page(page);
      return known && visible_area(known->close, area);
    }
    RECT tab{};
    if (!IsWindowVisible(book) ||
        !SendMessageA(book, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab)) ||
        !in_region(book, tab))
      return false;
    return area_of(book, title_of(book, tab), area);
  }, timeout_ms);
}

bool notebook_page(int32_t window, int32_t notebook, Area* whole, Area* page) {
  auto* book = static_cast<HWND>(GetControlWidget(window, notebook));
  if (!book) return false;
  return loop_until([&] {
    HWND shown = page_of(book, static_cast<int>(SendMessageA(book, TCM_GETCURSEL, 0, 0)));
    RECT place{};
    if (!IsWindowVisible(book) || !GetClientRect(book, &place)) return false;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The region is in window coordinates: the control has no frame of its own.
    if (GetWindowRgn(book, region) != ERROR) GetRgnBox(region, &place);
    DeleteObject(region);
    RECT laid{};
    if (!shown || !IsWindowVisible(shown) || !GetWindowRect(shown, &laid)) return false;
    MapWindowPoints(nullptr, GetParent(shown), reinterpret_cast<POINT*>(&laid), 2);
    *page = Area{laid.left, laid.top, laid.right - laid.left, laid.bottom - laid.top};
    return area_of(book, place, whole);
  });
}

int list_column_width(int32_t window, int32_t list, int column) {
  auto* control = static_cast<HWND>(GetControlWidget(window, list));
  auto* header = control ? reinterpret_cast<HWND>(SendMessageA(control, LVM_GETHEADER, 0, 0)) : nullptr;
  if (!header || column < 0 || column >= SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) return -1;
  return static_cast<int>(SendMessageA(control, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

int list_room(int32_t window, int32_t list) {
  auto* control = static_cast<HWND>(GetControlWidget(window, list));
  RECT client{};
  return control && GetClientRect(control, &client) ? static_cast<int>(client.right) : -1;
}

bool page_focused(void* page) { return page && GetFocus() == static_cast<HWND>(page); }


bool loop_until(const std::function<bool()>& condition, int timeout_ms) {
  return win32::pump_until(condition, timeout_ms);
}

void loop_for(int ms) {
  DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    win32::pump();
    Sleep(5);
  }
}

bool shown(int32_t window) {
  HWND hwnd = native(window);
  return hwnd && IsWindowVisible(hwnd);
}

bool focus(int32_t window) {
  HWND hwnd = native(window);
  if (!hwnd) return false;
  SetForegroundWindow(hwnd);
  return loop_until([hwnd] { return GetForegroundWindow() == hwnd; });
}

bool focus_control(int32_t window, int32_t id) {
  auto* control = static_cast<HWND>(GetControlWidget(window, id));
  if (!IsWindow(control) || !focus(window)) return false;
  std::free(SETFOCUS(window, id));
  return loop_until([control] { return GetFocus() == control; });
}

void click(int32_t window, int x, int y) {
  if (HWND hwnd = native(window)) win32::click(hwnd, x, y);
}

void button_down(int32_t window, int x, int y) {
  if (HWND hwnd = native(window)) win32::move_pointer(hwnd, x, y);
  win32::button1_down();
}

void button_up() { win32::button1_up(); }

void key_down(int vk) { win32::key_down(static_cast<WORD>(vk)); }
void key_up(int vk) { win32::key_up(static_cast<WORD>(vk)); }

void key_tap(int vk) {
  key_down(vk);
  key_up(vk);
}

namespace {

bool typed_by_key(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

// A character no plain key gives, as the keyboard layout would type it.
void type_character(char c) {
  INPUT input[2]{};
  for (INPUT& event : input) {
    event.type = INPUT_KEYBOARD;
    event.ki.wScan = static_cast<WORD>(static_cast<unsigned char>(c));
    event.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

}  // namespace

void type(const char* text) {
  for (; *text; ++text) {
    char c = *text;
    if (typed_by_key(c))
      key_tap(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    else
      type_character(c);
  }
}

// The system's dialogs (class #32770) of the test's thread, answered from
// a helper thread while they block the test's own.
struct DialogAnswer::State {
  std::string title;
  bool answered = false;
  std::unique_ptr<win32::WindowResponder> responder;
};

namespace {

HWND g_answered_dialog = nullptr;

bool in_front(HWND dialog) {
  for (int tries = 0; tries < 200; ++tries) {
    if (GetForegroundWindow() == dialog) return true;
    SetForegroundWindow(dialog);
    Sleep(10);
  }
  return false;
}

struct ButtonSearch {
  const char* label;
  HWND found;
};

// A label as shown: the mnemonic's ampersand is not part of it.
std::string shown_label(const char* label) {
  std::string shown;
  for (; *label; ++label)
    if (*label != '&') shown += *label;
  return shown;
}

BOOL CALLBACK match_button(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<ButtonSearch*>(data);
  char text[128] = {};
  char kind[16] = {};
  GetClassNameA(child, kind, sizeof kind);
  GetWindowTextA(child, text, sizeof text);
  if (lstrcmpiA(kind, "Button") == 0 && IsWindowVisible(child) && shown_label(text) == search->label) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

DialogAnswer::DialogAnswer(std::function<void()> act, int timeout_ms) : state_(new State) {
  State* state = state_.get();
  state->responder = std::make_unique<win32::WindowResponder>(
      "#32770", nullptr,
      [state, act = std::move(act)](HWND dialog) {
        in_front(dialog);
        Sleep(100);  // the dialog puts its focus on its first field once shown
        char title[256] = {};
        GetWindowTextA(dialog, title, sizeof title);
        state->title = title;
        g_answered_dialog = dialog;
        act();
        g_answered_dialog = nullptr;
        state->answered = true;
      },
      timeout_ms);
}

DialogAnswer::~DialogAnswer() = default;

bool DialogAnswer::answered() const { return state_->answered; }
std::string DialogAnswer::title() const { return state_->title; }

void repeat_until_dialog_answers(std::function<void()> act) {
  HWND dialog = g_answered_dialog;
  if (!dialog) return;
  const DWORD start = GetTickCount();
  while (IsWindow(dialog) && IsWindowVisible(dialog) && GetTickCount() - start < 5000) {
    act();
    Sleep(100);
  }
}

// The dialog may still be making or relabelling its buttons when it is
// first seen: the button is looked for until it shows.
bool click_dialog_button(const char* label) {
  ButtonSearch search{label, nullptr};
  const DWORD start = GetTickCount();
  while (g_answered_dialog && !search.found && GetTickCount() - start < 5000) {
    EnumChildWindows(g_answered_dialog, match_button, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(10);
  }
  if (!search.found) return false;
  win32::click_centre(search.found);
  return true;
}

uint32_t pixel(int32_t window, int x, int y) {
  HWND hwnd = native(window);
  return hwnd ? win32::screen_pixel(hwnd, x, y) : kNoPixel;
}

// The own screen's frame is stretched over its window, which covers the
// display.
uint32_t screen2d_pixel(int x, int y) {
  HWND window = FindWindowA("Halvex2DScreen", "Halvex 2D");
  RECT client = {};
  if (!window || !GetClientRect(window, &client)) return kNoPixel;
  int width = hvx_2d_screen_width(), height = hvx_2d_screen_height();
  return win32::screen_pixel(window, (x * client.right + client.right / 2) / width,
                             (y * client.bottom + client.bottom / 2) / height);
}

bool focus_screen2d() {
  HWND window = FindWindowA("Halvex2DScreen", "Halvex 2D");
  if (!window) return false;
  SetForegroundWindow(window);
  return loop_until([window] { return GetForegroundWindow() == window; });
}

void request_close(int32_t window) {
  if (HWND hwnd = native(window)) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

std::string status_text(int32_t window, int32_t id, int pane) {
  auto* bar = static_cast<HWND>(GetControlWidget(window, id));
  if (!IsWindow(bar)) return "<none>";
  char text[512] = "";
  SendMessageA(bar, SB_GETTEXTA, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text));
  return text;
}

PageEdge::PageEdge() : size_(4096) {
  base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  DWORD old;
  VirtualProtect(base_ + size_, size_, PAGE_NOACCESS, &old);
}

PageEdge::~PageEdge() { VirtualFree(base_, 0, MEM_RELEASE); }
MenuItem menu_item(int32_t window, int32_t id) {
  MenuItem out;
  HMENU bar = bar_of(window);
  const int titles = bar ? GetMenuItemCount(bar) : 0;
  for (int t = 0; t < titles; ++t)
    if (HMENU menu = GetSubMenu(bar, t))
      if (find_item(menu, id, 0, out)) break;
  return out;
}

int menu_titles(int32_t window) {
  HMENU bar = bar_of(window);
  return bar ? GetMenuItemCount(bar) : 0;
}

bool menu_title_enabled(int32_t window, int position) {
  HMENU bar = bar_of(window);
  if (!bar || position < 0 || position >= GetMenuItemCount(bar)) return false;
  return (GetMenuState(bar, static_cast<UINT>(position), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace hvxtest::desktop
