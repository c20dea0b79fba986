// What a frame is built from: rectangles, the overlay text and ELLIPSE
// drawn at once into the back buffer; and the screen's size.
#include <halvex/screen2d.h>

#include <cstdio>

#include "core/environment.h"
#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_sprite_target.h"

namespace {

void add_rect(double x, double y, double width, double height, hvx_colour colour) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (hvx_2d_target_rect(static_cast<int32_t>(x), static_cast<int32_t>(y),
                         static_cast<int32_t>(x + width), static_cast<int32_t>(y + height),
                         colour))
    return;
  if (screen.ok) screen.frame.rects.add({x, y, width, height, colour});
}

}  // namespace

extern "C" {

void DrawRect(double x, double y, double width, double height, hvx_colour colour) {
  add_rect(x, y, width, height, colour);
}

void DrawFilledRect(double x, double y, double width, double height, hvx_colour colour) {
  add_rect(x, y, width, height, colour);
}

int32_t WriteText(int32_t x, int32_t y, const char* text) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.ok || !text) return 0;
  screen.frame.overlay.set(x, y, text);
  static bool hinted = false;
  if (!hinted && text[0] && hvx_env_on("HVX_2D_VERBOSE")) {
    hinted = true;
    std::fprintf(stderr,
                 "[WriteText %d,%d] %s (stderr logs first overlay only; FPS updates on-screen "
                 "after a few frames)\n",
                 x, y, text);
  }
  return 0;
}

void ELLIPSE(int32_t buffer, int32_t x, int32_t y, int32_t width, int32_t height,
             hvx_colour outline, hvx_colour fill) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (hvx_2d_target_ellipse(buffer, x, y, x + width, y + height, outline, fill)) return;
  if (!screen.ok || !screen.memdc) return;
  hvx_2d_gdi_ellipse(screen.memdc, x, y, x + width, y + height, outline, fill, true);
  GdiFlush();
}

int32_t hvx_2d_screen_width(void) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  return screen.ok && screen.width > 0 ? screen.width : 640;
}

int32_t hvx_2d_screen_height(void) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  return screen.ok && screen.height > 0 ? screen.height : 480;
}

void GETSCREENSIZE(int32_t* width, int32_t* height) {
  if (width) *width = 1024;
  if (height) *height = 768;
}

}  // extern "C"
