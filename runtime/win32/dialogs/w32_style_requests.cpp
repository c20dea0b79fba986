// The font and colour requests over the system's common dialogs, answered
// in the shapes the GTK back end gives.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>

#include <halvex/controls.h>
#include <halvex/dialogs.h>

#include "win32/controls/w32_controls.h"
#include "win32/draw/w32_colour.h"

namespace {

constexpr std::size_t kFontBytes = 256;
constexpr int kBold = 600;  // from semi-bold up the face reads as bold

// Custom colours the user picks stay for the rest of the run.
COLORREF g_custom_colours[16];

void store(int32_t* target, int32_t value) {
  if (target) *target = value;
}

HWND owner_of(int32_t window) {
  hvx_window_record* record = hvx_find_live_window(window);
  return record ? hvx_w32_hwnd(record) : nullptr;
}

int screen_dpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

// "Face [Bold] [Italic] points", as a font description reads on GTK.
void describe(const LOGFONTA& font, int points, char* out) {
  std::snprintf(out, kFontBytes, "%s%s%s %d", font.lfFaceName, font.lfWeight >= kBold ? " Bold" : "",
                font.lfItalic ? " Italic" : "", points);
}

}  // namespace

extern "C" {

const char* FONTREQUEST(int32_t window, int32_t* size, int32_t* weight, int32_t* italic,
                        int32_t* extra) {
  static char result[kFontBytes];
  result[0] = '\0';
  LOGFONTA font{};
  CHOOSEFONTA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner_of(window);
  request.lpLogFont = &font;
  request.Flags = CF_SCREENFONTS;
  if (size && *size > 0) {
    font.lfHeight = -MulDiv(*size, screen_dpi(), 72);
    request.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
  if (!ChooseFontA(&request)) return result;
  const int points = request.iPointSize / 10;
  describe(font, points, result);
  store(size, points);
  store(weight, font.lfWeight);
  store(italic, font.lfItalic ? 1 : 0);
  store(extra, 0);
  return result;
}

hvx_colour COLORREQUEST(int32_t window, hvx_colour colour) {
  CHOOSECOLORA request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner_of(window);
  request.rgbResult = hvx_w32_colorref(colour);
  request.lpCustColors = g_custom_colours;
  request.Flags = CC_FULLOPEN | CC_RGBINIT;
  if (ChooseColorA(&request)) return hvx_w32_colour_value(request.rgbResult);
  return colour & 0x00FFFFFFu;
}

}  // extern "C"
