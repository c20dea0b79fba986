#include "win32/draw/w32_colour.h"
#include "win32/controls/w32_controls.h"
#include <halvex/controls.h>
#include <halvex/dialogs.h>

#include <commdlg.h>

namespace {

// Custom colours the user picks stay for the rest of the run.
COLORREF g_custom_colours[16];

}  // namespace

extern "C" hvx_colour COLORREQUEST(int32_t window, hvx_colour colour) {
  hvx_window_record* owner = hvx_find_live_window(window);
  CHOOSECOLORA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner ? hvx_w32_hwnd(owner) : nullptr;
  request.rgbResult = hvx_w32_colorref(colour);
  request.lpCustColors = g_custom_colours;
  request.Flags = CC_FULLOPEN | CC_RGBINIT;
  if (ChooseColorA(&request)) return hvx_w32_colour_value(request.rgbResult);
  return colour & 0x00FFFFFFu;
}
