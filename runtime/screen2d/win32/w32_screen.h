// The Win32 2D screen: its one process-wide state and the routines its files
// share. The frame is rendered into a 32-bit DIB section (the back buffer)
// and shown on the screen's own popup or on a program window it is attached
// to.
#pragma once

#include <windows.h>

#include <halvex/program.h>

#include "screen2d/frame_lists.h"
#include "screen2d/screen_state.h"

using hvx_2d_w32_frame = hvx_2d_frame<4096, 256, 2048>;

struct hvx_2d_w32_screen : hvx_2d_screen_state {
  HWND window = nullptr;         // own popup, or the program window attached to
  int32_t attached_handle = 0;   // program window handle; 0 for an own window
  bool tearing_down = false;     // the screen itself destroys its window
  bool close_requested = false;  // the user closed the screen's own window
  bool force_escape = false;
  bool display_changed = false;  // exclusive mode changed the display mode
  HDC memdc = nullptr;
  HBITMAP membmp = nullptr;
  HGDIOBJ oldbmp = nullptr;
  uint32_t* bits = nullptr;
  int32_t width = 0, height = 0;
  hvx_2d_w32_frame frame;        // the frame being built; sprites live one render
  bool raster_locked = false;
  bool raster_written = false;
  // The text canvas of PRINT on the screen.
  int32_t canvas_x = 0, canvas_y = 0;
  COLORREF canvas_colour = RGB(255, 255, 255);
  HFONT canvas_font = nullptr;
  uint8_t key_pending = 0;
  // Escape: grace from the opening, armed once seen released, one latched
  // press per report.
  int64_t opened_ms = 0;
  bool escape_armed = false;
  bool escape_latched = false;
  int64_t previous_flip_ms = 0;
  DWORD mouse_message_pos = 0;   // GetMessagePos at the last mouse refresh
  bool mouse_known = false;
  bool has_previous_flip = false;
};

hvx_2d_w32_screen& hvx_2d_screen();

// The clock seam in milliseconds.
int64_t hvx_2d_w32_now_ms();

// Whether width x height x 4 bytes fit 2 GiB.
bool hvx_2d_fits_back_buffer(int32_t width, int32_t height);
// Back buffer of width x height; false (nothing made) when it cannot be had.
bool hvx_2d_make_back_buffer(int32_t width, int32_t height);
void hvx_2d_release_back_buffer();
// Background colour, empty lists, overlay off, canvas reset, pixel flags 0.
void hvx_2d_reset_frame();
// Closes the open screen the program's own way (no close request).
void hvx_2d_w32_shutdown();
// Fills the hook table's screen slots.
void hvx_2d_install_hooks();
// CIRCLE goes to the screen's circle list while a screen is open.
void hvx_2d_claim_circles(bool open);

// Dispatches waiting messages: all when at_most is 0. A WM_QUIT is dropped,
// or ends the process with status 0 when quit_exits.
void hvx_2d_dispatch(int at_most, bool quit_exits);

// Every back-buffer pixel := the resolved colour (opaque).
void hvx_2d_fill_back_buffer(uint32_t colour);
// Renders the frame into the back buffer and shows it.
void hvx_2d_render_frame();
void hvx_2d_show_back_buffer();
void hvx_2d_refresh_mouse();
// The refresh, when a message since the last one saw the pointer elsewhere.
void hvx_2d_refresh_mouse_if_moved();
void hvx_2d_mouse_from_lparam(LPARAM lparam);

// The screen window's key messages; true when the message was taken.
bool hvx_2d_on_key_message(UINT message, WPARAM wparam, LPARAM lparam);
void hvx_2d_store_key(uint8_t key);

// Sprites as the renderer sees them.
void hvx_2d_draw_sprite_into(HDC target, const void* sprite, int32_t x, int32_t y, float angle);

// The GDI colour of a colour value (palette resolved); -1 reads as black.
COLORREF hvx_2d_w32_colour(uint32_t value);

// The screen's answer to a key-state question: 0 or 1, or -1 to leave the
// key to the window layer.
int32_t hvx_2d_key_state(int32_t vk);
