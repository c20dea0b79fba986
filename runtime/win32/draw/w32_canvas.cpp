#include "win32/draw/w32_canvas.h"

#include "core/window/layer_hooks.h"
#include "win32/controls/w32_child_controls.h"
#include "win32/window/w32_window_state.h"

namespace {

HBRUSH background_brush(const hvx_window_backend& state) {
  return state.background ? state.background : GetSysColorBrush(COLOR_WINDOW);
}

void fill_background(HDC target, const RECT& area, const hvx_window_backend& state) {
  FillRect(target, &area, background_brush(state));
}

bool create_buffer(HWND window, int width, int height, hvx_window_backend& state) {
  HDC window_dc = GetDC(window);
  if (!window_dc) return false;
  HBITMAP bitmap = CreateCompatibleBitmap(window_dc, width, height);
  HDC memory = CreateCompatibleDC(window_dc);
  ReleaseDC(window, window_dc);
  if (!bitmap || !memory) {
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    return false;
  }
  state.buffer_old_bitmap = SelectObject(memory, bitmap);
  state.buffer_dc = memory;
  state.buffer_bitmap = bitmap;
  state.buffer_width = width;
  state.buffer_height = height;
  return true;
}

}  // namespace

bool hvx_w32_canvas_ensure(const hvx_window_record* record) {
  RECT client;
  if (!GetClientRect(hvx_w32_hwnd(record), &client)) return false;
  if (client.right <= 0 || client.bottom <= 0) return false;
  hvx_window_backend& state = hvx_w32_state(record);
  if (state.buffer_dc && state.buffer_width == client.right && state.buffer_height == client.bottom)
    return true;
  hvx_w32_canvas_release(record);
  if (!create_buffer(hvx_w32_hwnd(record), client.right, client.bottom, state)) return false;
  hvx_w32_canvas_clear(record);
  return true;
}

void hvx_w32_canvas_clear(const hvx_window_record* record) {
  hvx_window_backend& state = hvx_w32_state(record);
  if (!state.buffer_dc) return;
  fill_background(state.buffer_dc, RECT{0, 0, state.buffer_width, state.buffer_height}, state);
}

void hvx_w32_canvas_present(const hvx_window_record* record) {
  const hvx_window_backend& state = hvx_w32_state(record);
  hvx_w32_canvas_present_area(record, RECT{0, 0, state.buffer_width, state.buffer_height});
}

void hvx_w32_canvas_present_area(const hvx_window_record* record, RECT changed) {
  hvx_window_backend& state = hvx_w32_state(record);
  RECT whole{0, 0, state.buffer_width, state.buffer_height};
  RECT area;
  if (!IntersectRect(&area, &whole, &changed)) return;
  HWND window = hvx_w32_hwnd(record);
  HDC window_dc = GetDC(window);
  if (!window_dc) return;
  BitBlt(window_dc, area.left, area.top, area.right - area.left, area.bottom - area.top,
         state.buffer_dc, area.left, area.top, SRCCOPY);
  ReleaseDC(window, window_dc);
  hvx_w32_invalidate_visible_controls(record->handle);
}

void hvx_w32_canvas_fit(const hvx_window_record* record) {
  const hvx_window_backend& state = hvx_w32_state(record);
  RECT client;
  bool same_size = state.buffer_dc && GetClientRect(hvx_w32_hwnd(record), &client) &&
                   client.right == state.buffer_width && client.bottom == state.buffer_height;
  if (!same_size) hvx_w32_canvas_release(record);
}

void hvx_w32_canvas_release(const hvx_window_record* record) {
  hvx_window_backend& state = hvx_w32_state(record);
  if (state.buffer_dc) {
    SelectObject(state.buffer_dc, state.buffer_old_bitmap);
    DeleteDC(state.buffer_dc);
  }
  if (state.buffer_bitmap) DeleteObject(state.buffer_bitmap);
  state.buffer_dc = nullptr;
  state.buffer_bitmap = nullptr;
  state.buffer_old_bitmap = nullptr;
  state.buffer_width = 0;
  state.buffer_height = 0;
}

void hvx_w32_canvas_paint(const hvx_window_record* record, HDC target) {
  HWND window = hvx_w32_hwnd(record);
  if (auto paint = hvx_hooks().screen.paint; paint && paint(record->handle, target)) return;
  const hvx_window_backend& state = hvx_w32_state(record);
  if (state.buffer_dc && state.buffer_width > 0 && state.buffer_height > 0) {
    BitBlt(target, 0, 0, state.buffer_width, state.buffer_height, state.buffer_dc, 0, 0, SRCCOPY);
    return;
  }
  RECT client;
  if (GetClientRect(window, &client)) fill_background(target, client, state);
}
