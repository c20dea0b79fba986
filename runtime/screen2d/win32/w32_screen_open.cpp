// Opening and closing the screen: the own popup, attaching to a program
// window, the back buffer and teardown.
#include <halvex/screen2d.h>

#include <cstdio>
#include <cstdlib>

#include "core/environment.h"
#include "core/handlers.h"
#include "core/window/window_table.h"
#include "screen2d/platform.h"
#include "screen2d/win32/w32_dib_info.h"
#include "screen2d/win32/w32_screen.h"
#include "screen2d/win32/w32_screen_window.h"
#include "win32/window/w32_window_state.h"

namespace {

constexpr int64_t kMaxBufferBytes = 0x7FFFFFFF;

bool exclusive_wanted() {
  const char* value = std::getenv("HVX_2D_EXCLUSIVE");
  // Unset, empty and exactly "0" mean no; anything else means yes, including "00".
  return value && value[0] && !(value[0] == '0' && !value[1]);
}

bool change_display_mode(int32_t width, int32_t height) {
  DEVMODEA mode = {};
  mode.dmSize = sizeof(mode);
  mode.dmPelsWidth = static_cast<DWORD>(width);
  mode.dmPelsHeight = static_cast<DWORD>(height);
  mode.dmBitsPerPel = 32;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
  return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

void restore_display_mode() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // The flag keeps a screen that never changed the mode from resetting the display.
  if (!screen.display_changed) return;
  ChangeDisplaySettingsA(nullptr, 0);
  screen.display_changed = false;
}

HWND make_own_window(int32_t width, int32_t height) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // The popup covers the whole display whatever the requested size, which sets the back buffer
  // alone. Only exclusive mode makes the two equal.
  RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (exclusive_wanted() && change_display_mode(width, height)) {
    screen.display_changed = true;
    area = {0, 0, width, height};
  }
  if (area.right <= 0 || area.bottom <= 0) area = {0, 0, width, height};
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const char* name = hvx_2d_register_screen_class();
  HWND window = CreateWindowExA(WS_EX_TOPMOST, name, "Halvex 2D", WS_POPUP | WS_VISIBLE, 0, 0,
                                area.right, area.bottom, nullptr, nullptr, instance, nullptr);
  // Second try without the topmost popup style, as an ordinary framed window.
  if (!window)
    window = CreateWindowExA(0, name, "Halvex 2D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                             area.right, area.bottom, nullptr, nullptr, instance, nullptr);
  // With no window there is nothing to close later, so a changed display mode is undone here.
  if (!window) restore_display_mode();
  return window;
}

void report_failure(int32_t width, int32_t height) {
  if (hvx_env_on("HVX_2D_VERBOSE"))
    std::fprintf(stderr, "hvx: CREATESCREEN Win32: failed to create %dx%d window/DIB.\n", width,
                 height);
}

// Waits out an Escape held from before the screen, then drops the press the
// system recorded meanwhile.
void wait_for_escape_release() {
  // Gives up after 50 steps of 10 ms, about half a second, if the key is never released.
  for (int i = 0; i < 50 && (GetAsyncKeyState(VK_ESCAPE) & 0x8000); ++i) Sleep(10);
  GetAsyncKeyState(VK_ESCAPE);
}

void destroy_own_window(HWND window) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!window || !IsWindow(window)) return;
  // DestroyWindow sends its messages before it returns, so holding the flag around the call is
  // enough for hvx_2d_on_own_window_destroyed to tell this from the user closing the window.
  screen.tearing_down = true;
  DestroyWindow(window);
  screen.tearing_down = false;
}

}  // namespace

hvx_2d_w32_screen& hvx_2d_screen() {
  // Built at first use, so it exists even for callers that run during static initialisation.
  static hvx_2d_w32_screen screen;
  return screen;
}

bool hvx_2d_fits_back_buffer(int32_t width, int32_t height) {
  // 23170 x 23170 takes 2147395600 bytes and fits; 23171 x 23171 takes 2147580964 and does not.
  return width > 0 && height > 0 && static_cast<int64_t>(width) * height * 4 <= kMaxBufferBytes;
}

bool hvx_2d_make_back_buffer(int32_t width, int32_t height) {
  // Does not release an earlier buffer, so callers shut the old screen down first. The screen's
  // fields are set only after every step has succeeded, leaving them untouched on failure.
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (!hvx_2d_fits_back_buffer(width, height)) return false;
  BITMAPINFO info = hvx_2d_top_down_dib_info(width, height);
  HDC memdc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = memdc ? CreateDIBSection(memdc, &info, DIB_RGB_COLORS, &bits, nullptr, 0)
                         : nullptr;
  if (!bitmap || !bits) {
    if (bitmap) DeleteObject(bitmap);
    if (memdc) DeleteDC(memdc);
    return false;
  }
  screen.memdc = memdc;
  screen.membmp = bitmap;
  screen.oldbmp = SelectObject(memdc, bitmap);
  screen.bits = static_cast<uint32_t*>(bits);
  screen.width = width;
  screen.height = height;
  return true;
}

void hvx_2d_release_back_buffer() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  if (screen.memdc) {
    // The original bitmap goes back in first, since GDI will not delete one that is still
    // selected.
    SelectObject(screen.memdc, screen.oldbmp);
    DeleteDC(screen.memdc);
  }
  if (screen.membmp) DeleteObject(screen.membmp);
  if (screen.canvas_font) DeleteObject(screen.canvas_font);
  // Nulling the handles makes a second release harmless, which CREATESCREEN relies on when it
  // shuts down with no screen open.
  screen.memdc = nullptr;
  screen.membmp = nullptr;
  screen.oldbmp = nullptr;
  screen.canvas_font = nullptr;
  screen.bits = nullptr;
  screen.width = screen.height = 0;
  screen.raster_locked = screen.raster_written = false;
  screen.key_pending = 0;
}

void hvx_2d_reset_frame() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  screen.frame.clear();
  screen.canvas_x = screen.canvas_y = 0;
  screen.canvas_colour = RGB(255, 255, 255);
  screen.raster_locked = screen.raster_written = false;
  screen.key_pending = 0;
  screen.has_previous_flip = false;
  screen.mouse_known = false;
}

void hvx_2d_w32_shutdown() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Decided before the fields are cleared. An attached window belongs to the program and is left
  // alive; only the own popup is destroyed.
  HWND own = screen.attached_handle ? nullptr : screen.window;
  hvx_2d_release_back_buffer();
  destroy_own_window(own);
  restore_display_mode();
  // The handler is not cleared here, because CREATESCREEN also comes through this path on failure;
  // CLOSESCREEN drops it itself.
  screen.ok = false;
  screen.window = nullptr;
  screen.attached_handle = 0;
  screen.frame.clear();
  hvx_2d_claim_circles(false);
}

const hvx_2d_answers kHvx2dAnswers = {-1, 0, -1, true};

hvx_2d_screen_state& hvx_2d_state() { return hvx_2d_screen(); }

void hvx_2d_platform_before_create() {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  hvx_2d_install_hooks();
  screen.close_requested = screen.force_escape = screen.escape_latched = false;
}

void hvx_2d_platform_shutdown() { hvx_2d_w32_shutdown(); }

void hvx_2d_platform_close() { hvx_2d_w32_shutdown(); }

hvx_2d_opening hvx_2d_platform_open_window(int32_t width, int32_t height, int32_t, int32_t,
                                           int32_t) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  hvx_2d_dispatch(0, false);
  HWND window = hvx_2d_fits_back_buffer(width, height) ? make_own_window(width, height) : nullptr;
  if (!window) {
    report_failure(width, height);
    return hvx_2d_opening::failed;
  }
  screen.window = window;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetForegroundWindow(window);
  SetFocus(window);
  if (!hvx_2d_make_back_buffer(width, height)) {
    hvx_2d_w32_shutdown();
    report_failure(width, height);
    return hvx_2d_opening::failed;
  }
  hvx_2d_reset_frame();
  BackBuffer = 1;
  FrontBuffer = 2;
  screen.close_requested = false;
  screen.opened_ms = hvx_2d_w32_now_ms();
  screen.escape_armed = false;
  return hvx_2d_opening::window;
}

namespace {

// The back-buffer size: the one asked for, else the window's client area.
void attach_size(HWND window, int32_t width, int32_t height, int32_t* w, int32_t* h) {
  RECT client = {};
  GetClientRect(window, &client);
  *w = width > 0 && height > 0 ? width : client.right;
  *h = width > 0 && height > 0 ? height : client.bottom;
}

}  // namespace

bool hvx_2d_platform_can_attach(const hvx_window_record* record, int32_t, int32_t width,
                                int32_t height) {
  hvx_2d_install_hooks();
  HWND window = hvx_w32_hwnd(record);
  if (!window || !IsWindow(window)) return false;
  int32_t w = 0, h = 0;
  attach_size(window, width, height, &w, &h);
  return w >= 1 && h >= 1;
}

bool hvx_2d_platform_attach(const hvx_window_record* record, int32_t handle, int32_t width,
                            int32_t height) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  HWND window = hvx_w32_hwnd(record);
  int32_t w = 0, h = 0;
  attach_size(window, width, height, &w, &h);
  if (!hvx_2d_make_back_buffer(w, h)) return false;
  hvx_2d_reset_frame();
  screen.window = window;
  screen.attached_handle = handle;
  // A screen window closed earlier must not read as Escape on the new screen.
  screen.close_requested = screen.force_escape = screen.escape_latched = false;
  return true;
}

void hvx_2d_platform_opened(bool own_window, int32_t, int32_t) {
  hvx_2d_claim_circles(true);
  if (!own_window) {
    hvx_2d_refresh_mouse();
    return;
  }
  wait_for_escape_release();
  hvx_2d_render_frame();
  hvx_2d_show_back_buffer();
}

void hvx_2d_on_own_window_destroyed(HWND window) {
  hvx_2d_w32_screen& screen = hvx_2d_screen();
  // Ignores windows that are not the current one and the screen's own teardown, leaving closes
  // that came from outside.
  if (window != screen.window || screen.tearing_down) return;
  // The back buffer stays allocated until the next shutdown. The flags are set before the handler
  // is called, so a handler that asks for Escape already reads 1.
  screen.ok = false;
  screen.close_requested = true;
  screen.force_escape = true;
  hvx_2d_claim_circles(false);
  hvx_deliver_direct(screen.handler, HVX_MSG_CLOSE);
}
