// What the window layer asks of the screen: painting an attached window,
// letting go of a destroyed one, Escape, CIRCLE and the text canvas.
#include "core/window/layer_hooks.h"
#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_screen_window.h"
#include "win32/draw/w32_colour.h"
#include "win32/draw/w32_font.h"

namespace {

// Window 0, BackBuffer and FrontBuffer name the open screen.
bool names_screen(int32_t window) {
  return hvx_2d_screen().ok && (window == 0 || window == BackBuffer || window == FrontBuffer);
}

bool paint(int32_t window, void* target) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Answers for an attached window alone; false tells the caller that nothing was painted.
  if (!screen.ok || !screen.attached_handle || window != screen.attached_handle) return false;
  BitBlt(static_cast<HDC>(target), 0, 0, screen.width, screen.height, screen.memdc, 0, 0, SRCCOPY);
  return true;
}

void window_destroyed(int32_t window) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.attached_handle || window != screen.attached_handle) return;
  // The window is already going away, so just the screen's own resources are released and no
  // DestroyWindow is called. Neither close_requested nor force_escape is set, so this does not
  // read as Escape.
  hvx_2d_release_back_buffer();
  screen.ok = false;
  screen.window = nullptr;
  screen.attached_handle = 0;
  screen.frame.clear();
  hvx_2d_claim_circles(false);
}

void circle(int32_t cx, int32_t cy, int32_t radius, hvx_colour fill, hvx_colour outline) {
  // A negative radius is mirrored, -5 becoming 5. Zero is stored too, but draw_circle skips it.
  hvx_2d_screen().frame.circles.add({cx, cy, radius < 0 ? -radius : radius, fill, outline});
}

bool move(int32_t window, int32_t x, int32_t y) {
  if (!names_screen(window)) return false;
  hvx_2d_screen().canvas_x = x;
  hvx_2d_screen().canvas_y = y;
  return true;
}

bool frontpen(int32_t window, hvx_colour colour) {
  if (!names_screen(window)) return false;
  hvx_2d_screen().canvas_colour = hvx_w32_colorref(colour);
  return true;
}

bool setfont(int32_t window, const char* face, int32_t size, int32_t weight, int32_t flags) {
  if (!names_screen(window)) return false;
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // The new font is made before the old one is deleted, so a failure keeps the current font. True
  // is returned even then, because the window was the screen's to answer for.
  HFONT font = hvx_w32_create_point_font(face, size, weight, flags, "Courier New");
  if (!font) return true;
  if (screen.canvas_font) DeleteObject(screen.canvas_font);
  screen.canvas_font = font;
  return true;
}

// The text stays until the next frame render.
bool print(int32_t window, const char* text) {
  if (!names_screen(window) || !text) return false;
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Rendering first puts the text on top of the current frame; a render afterwards would paint
  // over it. The text is not kept in any list, and the canvas position does not advance, so a
  // second PRINT without a move lands on the same spot.
  hvx_2d_render_frame();
  if (!screen.memdc) return true;
  HGDIOBJ old_font = screen.canvas_font ? SelectObject(screen.memdc, screen.canvas_font) : nullptr;
  SetBkMode(screen.memdc, TRANSPARENT);
  SetTextColor(screen.memdc, screen.canvas_colour);
  TextOutA(screen.memdc, screen.canvas_x, screen.canvas_y, text, lstrlenA(text));
  // Putting the old font back leaves canvas_font unselected, which setfont and the buffer release
  // need in order to delete it.
  if (old_font) SelectObject(screen.memdc, old_font);
  GdiFlush();
  hvx_2d_show_back_buffer();
  return true;
}

}  // namespace

// A null slot means no screen wants circles, which is why circle itself does not test whether one
// is open.
void hvx_2d_claim_circles(bool open) { hvx_hooks().screen.circle = open ? circle : nullptr; }

// Repeating this is harmless, as the same functions are stored again. The circle slot is left to
// hvx_2d_claim_circles; the functions set here test the screen's state themselves.
void hvx_2d_install_hooks() {
  hvx_screen_hooks& hooks = hvx_hooks().screen;
  hooks.paint = paint;
  hooks.window_destroyed = window_destroyed;
  hooks.key_state = hvx_2d_key_state;
  hooks.move = move;
  hooks.frontpen = frontpen;
  hooks.setfont = setfont;
  hooks.print = print;
}
