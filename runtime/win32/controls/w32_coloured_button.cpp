// Push buttons in their own colours. The system paints a push button in its
// own colours whatever WM_CTLCOLORBTN answers, so a coloured one takes over
// its painting and leaves everything else to the system's button: it stays
// a push button, and every click reaches the program as before.
#include <windows.h>

#include <string>

#include "win32/controls/w32_controls.h"

namespace {

// Every push button has the system's one button procedure; it is taken
// from the first button coloured.
WNDPROC g_native_proc = nullptr;

const hvx_control_backend* colours_of(HWND button) {
  hvx_control_record* record = hvx_find_control_by_platform(button);
  const hvx_control_backend* state = record ? record->backend : nullptr;
  return state && state->coloured ? state : nullptr;
}

// The caption in the button's font, centred; a multi-line caption breaks at
// its line ends and between words, as the system's buttons do.
void draw_caption(HWND button, HDC dc, RECT area, COLORREF colour) {
  std::string caption(static_cast<size_t>(GetWindowTextLengthA(button)) + 1, '\0');
  int length = GetWindowTextA(button, caption.data(), static_cast<int>(caption.size()));
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(button, WM_GETFONT, 0, 0));
  HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  if (GetWindowLongA(button, GWL_STYLE) & BS_MULTILINE) {
    RECT measured = area;
    DrawTextA(dc, caption.data(), length, &measured, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    area.top += (area.bottom - area.top - (measured.bottom - measured.top)) / 2;
    DrawTextA(dc, caption.data(), length, &area, DT_CENTER | DT_WORDBREAK);
  } else {
    DrawTextA(dc, caption.data(), length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (previous) SelectObject(dc, previous);
}

void paint(HWND button, HDC dc, const hvx_control_backend& state) {
  RECT area;
  GetClientRect(button, &area);
  FillRect(dc, &area, state.brush ? state.brush : GetSysColorBrush(COLOR_BTNFACE));
  bool pushed = (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  DrawEdge(dc, &area, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  draw_caption(button, dc, area, state.foreground);
  if (GetFocus() == button) {
    InflateRect(&area, -3, -3);
    DrawFocusRect(dc, &area);
  }
}

// The system's button draws its state changes at once, outside WM_PAINT:
// they are painted over straight after.
void repaint(HWND button) {
  const hvx_control_backend* state = colours_of(button);
  HDC dc = state ? GetDC(button) : nullptr;
  if (!dc) return;
  paint(button, dc, *state);
  ReleaseDC(button, dc);
}

bool drawn_at_once(UINT message) {
  switch (message) {
    case BM_SETSTATE:
    case BM_SETCHECK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SETTEXT:
    case WM_ENABLE:
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK coloured_button_proc(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
  if (const hvx_control_backend* state = colours_of(button)) {
    if (message == WM_ERASEBKGND) return 1;
    if (message == WM_PAINT) {
      PAINTSTRUCT painting;
      if (HDC dc = BeginPaint(button, &painting)) paint(button, dc, *state);
      EndPaint(button, &painting);
      return 0;
    }
    if (drawn_at_once(message)) {
      LRESULT result = CallWindowProcA(g_native_proc, button, message, wparam, lparam);
      repaint(button);
      return result;
    }
  }
  return CallWindowProcA(g_native_proc, button, message, wparam, lparam);
}

bool is_push_button(HWND control) {
  LONG style = GetWindowLongA(control, GWL_STYLE);
  LONG type = style & BS_TYPEMASK;
  return hvx_w32_has_class(control, "BUTTON") && !(style & BS_BITMAP) &&
         (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

}  // namespace

void hvx_w32_colour_push_button(HWND control) {
  auto own = reinterpret_cast<LONG_PTR>(coloured_button_proc);
  if (!is_push_button(control) || GetWindowLongPtrA(control, GWLP_WNDPROC) == own) return;
  LONG_PTR native = SetWindowLongPtrA(control, GWLP_WNDPROC, own);
  if (!g_native_proc) g_native_proc = reinterpret_cast<WNDPROC>(native);
}
