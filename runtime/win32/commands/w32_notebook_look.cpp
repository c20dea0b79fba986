// How a notebook shows itself: the edge its tabs sit on, whether the tabs
// and the frame around the pages show, and whether one row of tabs scrolls
// or the tabs wrap into rows. Hidden tabs are outside the control's window
// region: the control reaches past its place by its tab strip, so that its
// display area and frame take the whole place.
#include <halvex/controls.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "win32/commands/w32_notebook.h"

namespace {

constexpr char kLookProperty[] = "HvxNotebookLook";
constexpr uintptr_t kTabsHidden = 1;
constexpr uintptr_t kBorderHidden = 2;
constexpr uintptr_t kTabsWrap = 4;
constexpr int kReachShift = 8;  // how far the control reaches past its place
constexpr DWORD kEdgeStyles = TCS_VERTICAL | TCS_BOTTOM | TCS_MULTILINE;

enum class edge { top, bottom, left, right };

struct look {
  bool tabs_hidden = false;
  bool border_hidden = false;
  bool wrap = false;
  int reach = 0;
};

look look_of(HWND notebook) {
  auto bits = reinterpret_cast<uintptr_t>(GetPropA(notebook, kLookProperty));
  return look{(bits & kTabsHidden) != 0, (bits & kBorderHidden) != 0, (bits & kTabsWrap) != 0,
              static_cast<int>(bits >> kReachShift)};
}

void keep(HWND notebook, const look& l) {
  uintptr_t bits = (l.tabs_hidden ? kTabsHidden : 0) | (l.border_hidden ? kBorderHidden : 0) |
                   (l.wrap ? kTabsWrap : 0) | (static_cast<uintptr_t>(l.reach) << kReachShift);
  SetPropA(notebook, kLookProperty, reinterpret_cast<HANDLE>(bits));
}

DWORD style_of(HWND notebook) { return static_cast<DWORD>(GetWindowLongA(notebook, GWL_STYLE)); }

edge edge_of(DWORD style) {
  if (style & TCS_VERTICAL) return (style & TCS_RIGHT) ? edge::right : edge::left;
  return (style & TCS_BOTTOM) ? edge::bottom : edge::top;
}

// Grows (or with a negative amount shrinks) a rectangle on one edge.
void reach_out(RECT& area, edge side, int amount) {
  switch (side) {
    case edge::top: area.top -= amount; break;
    case edge::bottom: area.bottom += amount; break;
    case edge::left: area.left -= amount; break;
    case edge::right: area.right += amount; break;
  }
}

RECT window_in_parent(HWND notebook) {
  RECT area{};
  GetWindowRect(notebook, &area);
  MapWindowPoints(nullptr, GetParent(notebook), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

// The control's place as the program gave it, without its reach.
RECT place_of(HWND notebook) {
  RECT area = window_in_parent(notebook);
  reach_out(area, edge_of(style_of(notebook)), -look_of(notebook).reach);
  return area;
}

void move_to(HWND notebook, const RECT& area) {
  SetWindowPos(notebook, nullptr, area.left, area.top, area.right - area.left,
               area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// How deep the tabs reach into the client area from their edge.
int strip_of(HWND notebook, edge side) {
  RECT client{};
  GetClientRect(notebook, &client);
  int count = static_cast<int>(SendMessageA(notebook, TCM_GETITEMCOUNT, 0, 0));
  int strip = 0;
  for (int index = 0; index < count; ++index) {
    RECT tab{};
    if (!SendMessageA(notebook, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab)))
      continue;
    LONG depth = side == edge::top      ? tab.bottom - client.top
                 : side == edge::bottom ? client.bottom - tab.top
                 : side == edge::left   ? tab.right - client.left
                                        : client.right - tab.left;
    strip = std::max(strip, static_cast<int>(depth));
  }
  return strip;
}

// The client area less the tab strip, as the window region leaves it.
RECT below_tabs(HWND notebook) {
  RECT area{};
  GetClientRect(notebook, &area);
  edge side = edge_of(style_of(notebook));
  reach_out(area, side, -strip_of(notebook, side));
  return area;
}

// Lays the control out again after a change of its look: its native style,
// its reach past the place and the region that cuts hidden tabs away.
void apply(HWND notebook, look wanted, DWORD edge_style) {
  RECT place = place_of(notebook);
  if (wanted.wrap || (edge_style & TCS_VERTICAL)) edge_style |= TCS_MULTILINE;
  SetWindowLongA(notebook, GWL_STYLE,
                 static_cast<LONG>((style_of(notebook) & ~kEdgeStyles) | edge_style));
  wanted.reach = 0;
  move_to(notebook, place);
  if (wanted.tabs_hidden) {
    wanted.reach = strip_of(notebook, edge_of(edge_style));
    RECT reached = place;
    reach_out(reached, edge_of(edge_style), wanted.reach);
    move_to(notebook, reached);
    // The region is in the control's window coordinates.
    OffsetRect(&place, -reached.left, -reached.top);
    SetWindowRgn(notebook, CreateRectRgnIndirect(&place), TRUE);
  } else {
    SetWindowRgn(notebook, nullptr, TRUE);
  }
  keep(notebook, wanted);
  InvalidateRect(notebook, nullptr, TRUE);
  hvx_w32_notebook_layout(notebook);
}

DWORD edge_style_of(HWND notebook) { return style_of(notebook) & (TCS_VERTICAL | TCS_BOTTOM); }

// Changes one part of the look of a notebook, keeping the rest.
template <typename Change>
void change_look(void* handle, Change change) {
  HWND notebook = hvx_w32_notebook_or_null(handle);
  if (!notebook) return;
  look wanted = look_of(notebook);
  DWORD edge_style = edge_style_of(notebook);
  change(wanted, edge_style);
  apply(notebook, wanted, edge_style);
}

}  // namespace

bool hvx_w32_notebook_tabs_shown(HWND notebook) { return !look_of(notebook).tabs_hidden; }

void hvx_w32_notebook_relook(HWND notebook) {
  apply(notebook, look_of(notebook), edge_style_of(notebook));
}

RECT hvx_w32_notebook_page_area(HWND notebook) {
  RECT shown = below_tabs(notebook);
  RECT area = shown;
  // With a border the page keeps inside the frame; without, it covers it.
  if (!look_of(notebook).border_hidden) {
    GetClientRect(notebook, &area);
    SendMessageA(notebook, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    IntersectRect(&area, &area, &shown);
  }
  MapWindowPoints(notebook, GetParent(notebook), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

extern "C" {

void hvx_notebook_set_show_tabs(void* notebook, int32_t flag) {
  change_look(notebook, [flag](look& l, DWORD&) { l.tabs_hidden = flag == 0; });
}

void hvx_notebook_set_show_border(void* notebook, int32_t flag) {
  change_look(notebook, [flag](look& l, DWORD&) { l.border_hidden = flag == 0; });
}

void hvx_notebook_set_scrollable(void* notebook, int32_t flag) {
  change_look(notebook, [flag](look& l, DWORD&) { l.wrap = flag == 0; });
}

void hvx_notebook_set_tab_pos(void* notebook, int32_t position) {
  static constexpr DWORD kEdges[] = {TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT, 0, TCS_BOTTOM};
  if (position < 0 || position > 3) return;
  change_look(notebook, [position](look&, DWORD& edge_style) { edge_style = kEdges[position]; });
}

void hvx_debug_notebook(void*) {}

}  // extern "C"
