// A frame's life: FILLSCREEN starts it, FLIP renders it into the back
// buffer and shows it.
#include <halvex/screen2d.h>

#include <algorithm>

#include "screen2d/palette.h"
#include "screen2d/platform.h"
#include "screen2d/screen_clock.h"
#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_screen_window.h"
#include "screen2d/win32/w32_sprite_target.h"
#include "win32/draw/w32_colour.h"
#include "win32/window/w32_system_dlls.h"

namespace {

constexpr COLORREF kOverlayColour = RGB(230, 230, 230);

// Straight into the DIB: the same pixels as a GDI fill, without a brush per
// rectangle.
void fill_rect(const hvx_2d_rect& r) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  int64_t left = static_cast<int64_t>(r.x), top = static_cast<int64_t>(r.y);
  int64_t right = static_cast<int64_t>(r.x + r.width), bottom = static_cast<int64_t>(r.y + r.height);
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > screen.width) right = screen.width;
  if (bottom > screen.height) bottom = screen.height;
  uint32_t word = hvx_resolve_colour(r.colour) | 0xFF000000u;
  for (int64_t y = top; y < bottom; ++y) {
    uint32_t* row = screen.bits + y * screen.width;
    for (int64_t x = left; x < right; ++x) row[x] = word;
  }
}

void draw_circle(HDC dc, const hvx_2d_circle& c) {
  if (c.radius == 0) return;
  // The box runs from centre minus radius to centre plus radius, so cx 50 with radius 10 spans 40
  // to 60.
  hvx_2d_gdi_ellipse(dc, c.cx - c.radius, c.cy - c.radius, c.cx + c.radius, c.cy + c.radius,
                     c.outline, c.fill, true);
}

void draw_overlay(HDC dc, const hvx_2d_overlay& overlay) {
  if (!overlay.present || !overlay.text[0]) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kOverlayColour);
  TextOutA(dc, overlay.text_x(), overlay.text_y(), overlay.text, lstrlenA(overlay.text));
}

// FLIP's rest: a high timer resolution and a yield, or the compositor's
// frame, or what is left of 16 ms.
void pace(int32_t no_wait, int64_t flip_start_ms) {
  if (no_wait) {
    // The timer resolution is requested once per process, at the first unpaced flip, and Sleep(0)
    // then merely gives up the rest of the time slice.
    static bool period_set = false;
    if (!period_set) {
      period_set = true;
      using begin_fn = UINT(WINAPI*)(UINT);
      if (auto begin = reinterpret_cast<begin_fn>(
              reinterpret_cast<void*>(hvx_w32_system_proc("winmm.dll", "timeBeginPeriod"))))
        begin(1);
    }
    Sleep(0);
    return;
  }
  using flush_fn = HRESULT(WINAPI*)();
  // Looked up once, at the first paced flip; a missing function is remembered as null and the
  // timed sleep below is used from then on.
  static flush_fn flush =
      reinterpret_cast<flush_fn>(reinterpret_cast<void*>(hvx_w32_system_proc("dwmapi.dll", "DwmFlush")));
  if (flush) {
    flush();
    return;
  }
  // A flip that took 5 ms sleeps 11 more. A negative elapsed time, from a clock set back, skips
  // the sleep instead of stretching it.
  int64_t elapsed = hvx_2d_w32_now_ms() - flip_start_ms;
  if (elapsed >= 0 && elapsed <= 15) hvx_2d_sleep_ms(static_cast<int32_t>(16 - elapsed));
}

int32_t frame_rate(int64_t now_ms) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Measured from flip start to flip start, so the previous flip's pacing is part of the interval.
  // The stored time moves on even when 0 is returned, which lets the next flip measure from here.
  int64_t dt = now_ms - screen.previous_flip_ms;
  bool first = !screen.has_previous_flip;
  screen.previous_flip_ms = now_ms;
  screen.has_previous_flip = true;
  if (first || dt <= 0 || dt > 59999) return 0;
  // Adding half of dt rounds to nearest: 16 ms gives (8 + 1000) / 16 = 63. Gaps above 2000 ms come
  // out as 0.
  return static_cast<int32_t>((dt / 2 + 1000) / dt);
}

}  // namespace

void hvx_2d_fill_back_buffer(uint32_t colour) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  uint32_t word = hvx_resolve_colour(colour) | 0xFF000000u;
  size_t count = static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height);
  std::fill_n(screen.bits, count, word);
}

int64_t hvx_2d_w32_now_ms() { return hvx_2d_now_us() / 1000; }

COLORREF hvx_2d_w32_colour(uint32_t value) {
  return value == 0xFFFFFFFFu ? RGB(0, 0, 0) : hvx_w32_colorref(hvx_resolve_colour(value));
}

void hvx_2d_dispatch(int at_most, bool quit_exits) {
  MSG msg;
  // The null window takes messages for all windows of this thread, not just the screen's. A
  // dropped WM_QUIT still counts towards at_most. Dispatching runs window procedures and program
  // handlers, so the screen may be closed by the time this returns.
  for (int n = 0; (at_most == 0 || n < at_most) && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
       ++n) {
    if (msg.message == WM_QUIT) {
      if (quit_exits) ExitProcess(0);
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void hvx_2d_render_frame() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.memdc) return;
  const hvx_2d_w32_frame& frame = screen.frame;
  // Rectangles and the background are written straight into the bits while circles, sprites and
  // text go through GDI. Earlier GDI work must be finished before the direct writes, or it could
  // appear over them.
  GdiFlush();
  // Pixels written by the program replace the background as the base; the lists are drawn over
  // them in either case.
  if (!screen.raster_written) hvx_2d_fill_back_buffer(frame.background);
  // Painting order decides what covers what: rectangles, then circles, then sprites, with the
  // overlay on top. Order between kinds of shapes is therefore fixed, whatever order the program
  // added them in.
  for (int32_t i = 0; i < frame.rects.count; ++i) fill_rect(frame.rects.items[i]);
  for (int32_t i = 0; i < frame.circles.count; ++i) draw_circle(screen.memdc, frame.circles.items[i]);
  for (int32_t i = 0; i < frame.sprites.count; ++i) {
    const hvx_2d_sprite_command& c = frame.sprites.items[i];
    hvx_2d_draw_sprite_into(screen.memdc, c.sprite, c.x, c.y, c.angle);
  }
  draw_overlay(screen.memdc, frame.overlay);
  // Leaves the bits complete for code that reads or writes them directly next.
  GdiFlush();
}

void hvx_2d_show_back_buffer() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.window || !IsWindow(screen.window)) return;
  RECT client = {};
  GetClientRect(screen.window, &client);
  // One copy through the window's context; a repaint the system owes the
  // window comes as its own WM_PAINT, so nothing is validated per frame.
  if (HDC dc = GetDC(screen.window)) {
    hvx_2d_blit_back_buffer(dc, client.right, client.bottom);
    ReleaseDC(screen.window, dc);
  }
}

void hvx_2d_platform_show_palette_step() {
  hvx_2d_render_frame();
  hvx_2d_show_back_buffer();
}

void hvx_2d_mouse_from_lparam(LPARAM lparam) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // The 16-bit halves are signed: 0xFFF6 is -10, left of the window, and clamps to 0. Read as
  // unsigned it would become 65526 and clamp to the right edge.
  int32_t x = static_cast<int16_t>(LOWORD(lparam));
  int32_t y = static_cast<int16_t>(HIWORD(lparam));
  // With no back buffer the width is 0 and the upper clamp is skipped, since it would yield -1.
  MOUSEX = x < 0 ? 0 : (screen.width > 0 && x >= screen.width ? screen.width - 1 : x);
  MOUSEY = y < 0 ? 0 : (screen.height > 0 && y >= screen.height ? screen.height - 1 : y);
}

void hvx_2d_refresh_mouse() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  POINT at;
  screen.mouse_message_pos = GetMessagePos();
  screen.mouse_known = true;
  if (!screen.window || !GetCursorPos(&at) || !ScreenToClient(screen.window, &at)) return;
  hvx_2d_mouse_from_lparam(MAKELPARAM(static_cast<int16_t>(at.x), static_cast<int16_t>(at.y)));
}

// Asking for the cursor goes to the display server; the position of the
// thread's last message is local and changes whenever a message shows the
// pointer somewhere else.
void hvx_2d_refresh_mouse_if_moved() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.mouse_known || GetMessagePos() != screen.mouse_message_pos) hvx_2d_refresh_mouse();
}

extern "C" {

void FILLSCREEN(hvx_colour colour) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (hvx_2d_target_fill(colour)) return;
  if (!screen.ok) return;
  hvx_2d_dispatch(16, false);
  screen.frame.start(colour);
  screen.raster_locked = screen.raster_written = false;
  hvx_2d_refresh_mouse_if_moved();
}

int32_t FLIP(int32_t no_wait) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!screen.ok || !screen.window) return 0;
  hvx_2d_dispatch(0, false);
  if (screen.close_requested || !screen.ok) {
    screen.force_escape = true;
    return 0;
  }
  int64_t start_ms = hvx_2d_w32_now_ms();
  hvx_2d_refresh_mouse_if_moved();
  hvx_2d_render_frame();
  hvx_2d_show_back_buffer();
  screen.frame.sprites.clear();
  int32_t rate = frame_rate(start_ms);
  pace(no_wait, start_ms);
  return rate;
}

}  // extern "C"
