// What a frame is built from: rectangles, circles and the overlay text.
#include <halvex/screen2d.h>

#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_diag.h"

namespace {

// A rectangle only joins the frame being built and becomes visible when that frame is presented.
// Without an open screen it is dropped.
void add_rect(double x, double y, double width, double height, hvx_colour colour) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (screen.ok) screen.building.rects.add({x, y, width, height, colour});
}

}  // namespace

extern "C" {

int32_t WriteText(int32_t x, int32_t y, const char* text) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.ok || !text) return 0;
  screen.building.overlay.set(x, y, text);
  // Prints the text as the overlay holds it, not the caller's string.
  hvx_2d_hint_first_overlay(x, y, screen.building.overlay.text);
  return 0;
}

void DrawRect(double x, double y, double width, double height, hvx_colour colour) {
  add_rect(x, y, width, height, colour);
}

void DrawFilledRect(double x, double y, double width, double height, hvx_colour colour) {
  add_rect(x, y, width, height, colour);
}

void ELLIPSE(int32_t buffer, int32_t x, int32_t y, int32_t width, int32_t height,
             hvx_colour outline, hvx_colour fill) {
  // An off-screen target gets the first chance at the shape. What it does not take is drawn only
  // for buffer 0 or BackBuffer and dropped for other numbers.
  if (hvx_2d_ellipse_into_target(buffer, x, y, width, height, outline, fill)) return;
  if (buffer != 0 && buffer != BackBuffer) return;
  // The radius comes from the width alone; the height only moves the centre. At (10,10) with size
  // 41x20 the centre is (30,20) and the radius 20. Widths below 2 give radius 1.
  int32_t radius = width < 2 ? 1 : width / 2;
  int32_t cx = x + width / 2, cy = y + height / 2;
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (screen.ok) {
    // An outline of 0xFFFFFFFF is stored as 0.
    screen.building.circles.add({cx, cy, radius, fill, outline == 0xFFFFFFFFu ? 0u : outline});
    return;
  }
  CIRCLE(BackBuffer, cx, cy, radius, fill, outline == 0xFFFFFFFFu ? 0u : outline);
}

int32_t hvx_2d_screen_width(void) {
  int width = 640, height = 480;
  // 640x480 stands while no screen is open, so callers get a usable size before CREATESCREEN too.
  if (hvx_2d_screen().ok) hvx_2d_area_size(&width, &height);
  return width;
}

int32_t hvx_2d_screen_height(void) {
  int width = 640, height = 480;
  if (hvx_2d_screen().ok) hvx_2d_area_size(&width, &height);
  return height;
}

void GETSCREENSIZE(int32_t* width, int32_t* height) {
  int w = 1024, h = 768;
  GdkDisplay* display = gdk_display_get_default();
  // There may be no display, or a display without a primary monitor; either way 1024x768 is
  // reported. A null pointer for one of the results is skipped.
  if (GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr) {
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    w = area.width;
    h = area.height;
  }
  if (width) *width = w;
  if (height) *height = h;
}

}  // extern "C"
