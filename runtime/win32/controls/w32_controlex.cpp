#include <halvex/controls.h>

#include "win32/controls/w32_controls.h"
#include <halvex/dialogs.h>

extern "C" int32_t hvx_controlex_win32(int32_t window, const char* window_class, const char* text,
                                       int32_t x, int32_t y, int32_t width, int32_t height,
                                       uint32_t style, uint32_t ex_style, int32_t id) {
  hvx_window_record* record = hvx_find_live_window(window);
  if (!record) return 0;
  hvx_w32_init_all_controls();
  HWND control = CreateWindowExA(ex_style, window_class ? window_class : "STATIC", text ? text : "",
                                 style | WS_CHILD | WS_VISIBLE, x, y, width, height,
                                 hvx_w32_hwnd(record),
                                 reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  // A control that was not made is not registered: a null record would
  // shadow a later control with the same id.
  if (!control) return 0;
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  hvx_register_control(window, id, control);
  return 1;
}
