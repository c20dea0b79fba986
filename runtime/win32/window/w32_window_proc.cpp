#include "win32/window/w32_window_proc.h"

#include "core/handlers.h"
#include "core/window/layer_hooks.h"
#include "core/program_state.h"
#include "win32/draw/w32_canvas.h"
#include "win32/commands/w32_listview.h"
#include "win32/commands/w32_notebook.h"
#include "win32/controls/w32_child_controls.h"
#include "win32/controls/w32_edit_text.h"
#include "win32/menus/w32_menu_state.h"
#include "win32/controls/w32_controls.h"
#include "win32/window/w32_window_state.h"

namespace {

void deliver(const hvx_window_record* record, int32_t message) {
  hvx_deliver_direct(record->handler, message);
}

// A window the system destroys keeps its native handle in the record.
void on_destroy(hvx_window_record* record) {
  if (auto let_go = hvx_hooks().screen.window_destroyed) let_go(record->handle);
  hvx_w32_canvas_release(record);
  hvx_w32_release_gdi_objects(record);
  hvx_w32_release_control_objects(record->handle);
  hvx_w32_forget_lists_of(hvx_w32_hwnd(record));
  hvx_mark_window_destroyed(record);
}

void on_size(const hvx_window_record* record) {
  hvx_w32_redock_status_bars(record->handle);
  hvx_w32_canvas_fit(record);
  if (record->handler) deliver(record, HVX_MSG_SIZE);
}

void on_paint(const hvx_window_record* record, HWND window) {
  PAINTSTRUCT paint;
  HDC target = BeginPaint(window, &paint);
  if (target) hvx_w32_canvas_paint(record, target);
  EndPaint(window, &paint);
}

// The handler may close the window itself; otherwise closing goes ahead.
void on_close(const hvx_window_record* record, HWND window) {
  if (record->handler) deliver(record, HVX_MSG_CLOSE);
  if (IsWindow(window)) DestroyWindow(window);
}

// Controls send a notification code or their own window; menus send neither.
void on_command(const hvx_window_record* record, WPARAM wparam, LPARAM lparam) {
  int32_t notify = HIWORD(wparam);
  if (hvx_w32_page_command(reinterpret_cast<HWND>(lparam), notify)) return;
  // Text views (multi-line edits) tell the program nothing, as on GTK.
  if (lparam != 0 && hvx_w32_is_multiline_edit(reinterpret_cast<HWND>(lparam))) return;
  // A combo box tells only a change of its chosen item (code 1), as on GTK.
  if (lparam != 0 && notify != CBN_SELCHANGE && hvx_w32_has_class(reinterpret_cast<HWND>(lparam), "COMBOBOX"))
    return;
  if (notify != 0 || lparam != 0) {
    CONTROLID = LOWORD(wparam);
    NOTIFYCODE = notify;
    deliver(record, HVX_MSG_COMMAND);
  } else {
    g_current_menu_id = static_cast<int16_t>(LOWORD(wparam));
    hvx_w32_menu_picked(record, g_current_menu_id);
    deliver(record, HVX_MSG_MENUPICK);
  }
}

void on_timer(const hvx_window_record* record, WPARAM timer_id) {
  CODE = static_cast<int32_t>(timer_id);
  deliver(record, HVX_MSG_TIMER);
}

// A coloured control answers with its own colours, the others with the
// system's (null: the system's default answer).
LRESULT colour_child(const hvx_window_record* record, WPARAM hdc, LPARAM control) {
  return reinterpret_cast<LRESULT>(hvx_w32_control_colours(
      record, reinterpret_cast<HDC>(hdc), reinterpret_cast<HWND>(control)));
}

LRESULT colour_control(WPARAM hdc, int background_index, int text_index) {
  HDC target = reinterpret_cast<HDC>(hdc);
  SetBkColor(target, GetSysColor(background_index));
  SetTextColor(target, GetSysColor(text_index));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(background_index));
}

}  // namespace

LRESULT CALLBACK hvx_w32_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  hvx_window_record* record = hvx_find_open_window_by_platform(window);
  if (!record) return DefWindowProcA(window, message, wparam, lparam);
  switch (message) {
    case WM_DESTROY:
      on_destroy(record);
      break;
    case WM_SIZE:
      on_size(record);
      break;
    case WM_PAINT:
      on_paint(record, window);
      return 0;
    case WM_CLOSE:
      on_close(record, window);
      return 0;
    case WM_ERASEBKGND:
      hvx_w32_canvas_paint(record, reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_COMMAND:
      on_command(record, wparam, lparam);
      return 0;
    case WM_HSCROLL:
      if (lparam) hvx_w32_scroll_bar_moved(record, reinterpret_cast<HWND>(lparam), LOWORD(wparam));
      return 0;
    case WM_NOTIFY:
      return hvx_w32_control_notify(record, reinterpret_cast<NMHDR*>(lparam));
    case WM_TIMER:
      on_timer(record, wparam);
      return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
      if (LRESULT own = colour_child(record, wparam, lparam)) return own;
      return colour_control(wparam, COLOR_WINDOW, COLOR_WINDOWTEXT);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (LRESULT own = colour_child(record, wparam, lparam)) return own;
      break;
    case WM_CTLCOLORDLG:
      return colour_control(wparam, COLOR_3DFACE, COLOR_BTNTEXT);
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}
