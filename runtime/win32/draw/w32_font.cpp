#include "win32/draw/w32_font.h"

#include <halvex/canvas.h>
#include <halvex/controls.h>

#include "core/window/backend.h"
#include "win32/window/w32_window_state.h"

namespace {

constexpr int kDefaultPoints = 12;
constexpr int kFallbackDpi = 96;

int screen_dpi() {
  HDC screen = GetDC(nullptr);
  if (!screen) return kFallbackDpi;
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kFallbackDpi;
}

}  // namespace

HFONT hvx_w32_create_point_font(const char* face, int32_t size, int32_t weight, int32_t flags,
                                const char* default_face) {
  int points = size > 0 ? size : kDefaultPoints;
  int height = -MulDiv(points, screen_dpi(), 72);
  return CreateFontA(height, 0, 0, 0, weight >= 600 ? FW_BOLD : FW_NORMAL, (flags & 1) ? TRUE : FALSE,
                     FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH, face && *face ? face : default_face);
}

void hvx_w32_set_window_font(const hvx_window_record* record, const char* face, int32_t size,
                             int32_t weight, int32_t flags) {
  HFONT font = hvx_w32_create_point_font(face, size, weight, flags, "Times New Roman");
  if (font) hvx_w32_replace_font(record, font);
}

// Control fonts (a non-zero control id) are hvx_setfont's.
void hvx_backend_set_font(int32_t window, const char* name, int32_t size, int32_t weight,
                          int32_t flags, int32_t control_id) {
  if (control_id != 0) {
    hvx_setfont(window, name, size, weight, flags, control_id);
    return;
  }
  hvx_window_record* record = hvx_find_live_window(window);
  if (record) hvx_w32_set_window_font(record, name, size, weight, flags);
}
