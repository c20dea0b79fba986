// The GTK 2D screen: its one process-wide state and the routines its files
// share.
#pragma once

#include <gtk/gtk.h>

#include <halvex/program.h>

#include "screen2d/frame_lists.h"
#include "screen2d/screen_clock.h"
#include "screen2d/screen_state.h"

using hvx_2d_gtk_frame = hvx_2d_frame<16384, 512, 256>;

struct hvx_2d_gtk_screen : hvx_2d_screen_state {
  GtkWidget* window = nullptr;     // own window, or the window attached to
  GtkWidget* area = nullptr;       // what the screen draws on and reads input from
  bool attached = false;
  GtkWidget* wired_area = nullptr; // attached area whose input signals are connected
  gulong attach_destroy_id = 0;
  GtkGesture* gesture = nullptr;   // button 1 presses, one reference held
  bool owed_char = false;          // a WM_CHAR is owed to the handler
  bool close_requested = false;    // never cleared: the user closed the screen
  hvx_2d_gtk_frame building;
  hvx_2d_gtk_frame presented;
  cairo_surface_t* offscreen = nullptr;  // reused while the area keeps its size
  hvx_2d_frame_rate rate;
  uint32_t frame_number = 0;       // snapshots taken; sprite images refresh per frame
};

hvx_2d_gtk_screen& hvx_2d_screen();

// The drawing area's size: allocation, else size request, else 640 x 480.
void hvx_2d_area_size(int* width, int* height);
int hvx_2d_area_scale();

// Event pumps, all bounded.
int hvx_2d_pump_count();
// Passes made: at most `times`, each while something is pending.
int hvx_2d_iterate(int times);
void hvx_2d_iterate_while_busy(int at_most);
// Passes while GDK has events waiting.
void hvx_2d_iterate_while_events(int at_most);
// Passes made by the pumps so far: unchanged means nothing was dispatched.
uint64_t hvx_2d_passes();
void hvx_2d_deliver_owed_char();
void hvx_2d_screen_pump();

// Freezes the building frame for every redraw until the next one.
void hvx_2d_snapshot_frame_to_present();
// Snapshot, full repaint, pump, owed WM_CHAR (FADEPALETTE, UNLOCKBUFFER).
void hvx_2d_present_now();
void hvx_2d_queue_full_repaint();
// The presented frame painted at once when the area is shown (not synced);
// false when a repaint was queued instead.
bool hvx_2d_paint_now();

// The area's "draw" handler: the presented frame, then XSync for an own
// window.
gboolean hvx_2d_on_draw(GtkWidget* area, cairo_t* cr, gpointer);
// The presented frame onto the area's context; false when no offscreen
// image could be made (nothing painted).
bool hvx_2d_render_to(GtkWidget* area, cairo_t* cr);
void hvx_2d_sync_own_window(GtkWidget* area);
void hvx_2d_render_frame(cairo_t* cr, int width, int height);

void hvx_2d_gtk_shutdown();

// Input (keys, pointer, click latch).
void hvx_2d_input_reset();
void hvx_2d_connect_input(GtkWidget* area);
void hvx_2d_disconnect_input(GtkWidget* area);
GtkGesture* hvx_2d_new_button_gesture(GtkWidget* area);
void hvx_2d_refresh_pointer();
// Refreshes the position and polls the button mask (a press seen only there
// arms a click); false when there was no pointer to ask.
bool hvx_2d_sample_pointer();
// While button 1 is held: the position from the root window's pointer.
void hvx_2d_root_pointer_query();
int32_t hvx_2d_read_latch();
void hvx_2d_install_button_filter();
void hvx_2d_remove_button_filter();

// Pixel buffer.
void hvx_2d_raster_promote();  // part of the snapshot
void hvx_2d_raster_destroy();  // screen teardown
void hvx_2d_render_raster(cairo_t* cr);
// The presented raster hides everything under it (it is opaque).
bool hvx_2d_raster_covers(int width, int height);

// Sprites as the renderer sees them.
void hvx_2d_render_sprites(cairo_t* cr);

// Latch fields for the diagnostics line.
void hvx_2d_latch_sample(int* down, int* latch);

// ELLIPSE on the sprite target; false when no target takes this buffer.
bool hvx_2d_ellipse_into_target(int32_t buffer, int32_t x, int32_t y, int32_t width,
                                int32_t height, uint32_t outline, uint32_t fill);

// Key callbacks of the area, and the key texts a screen starts with.
void hvx_2d_connect_keys(GtkWidget* area);
void hvx_2d_disconnect_keys(GtkWidget* area);
void hvx_2d_clear_key_texts();
