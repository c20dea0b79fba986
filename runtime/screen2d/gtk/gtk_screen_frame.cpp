// A frame's life: FILLSCREEN starts it, FLIP freezes and shows it.
#include <gdk/gdkx.h>

#include <cstdlib>

#include <halvex/screen2d.h>

#include "core/environment.h"
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/platform.h"

namespace {

uint64_t g_sampled_after = ~uint64_t{0};  // pump passes at the last pointer sample

bool sample_pointer() {
  g_sampled_after = hvx_2d_passes();
  return hvx_2d_sample_pointer();
}

// Nothing dispatched since the last sample: the pointer is where it was.
void sample_pointer_if_stale() {
  if (hvx_2d_passes() != g_sampled_after) sample_pointer();
}

// The later passes and the pointer between them only follow passes that
// dispatched something: after a quiet check they would find the same quiet.
void pump_and_sample_pointer() {
  if (hvx_2d_iterate(hvx_2d_pump_count()) > 0) {
    hvx_2d_sample_pointer();
    hvx_2d_iterate(16);
    hvx_2d_iterate_while_events(512);
  }
  sample_pointer_if_stale();
}

// The frame painted, then the pointer asked: its answer comes after the
// frame's requests, so it stands for the sync that puts the frame on the
// server.
void present_and_sample_pointer() {
  hvx_2d_snapshot_frame_to_present();
  bool painted = hvx_2d_paint_now();
  if (!sample_pointer() && painted) hvx_2d_sync_own_window(hvx_2d_screen().area);
  hvx_2d_iterate_while_busy(4096);
  hvx_2d_deliver_owed_char();
}

void flip_sleep() {
  const char* text = hvx_env_value("HVX_2D_FLIP_SLEEP_US");
  if (!text) return;
  char* end = nullptr;
  long us = std::strtol(text, &end, 10);
  // Values outside 1 to 999999 are ignored, not clamped. The sleep blocks, so no events are
  // handled during it.
  if (end != text && us >= 1 && us <= 999999) g_usleep(static_cast<gulong>(us));
}

void log_flip(int32_t rate) {
  static unsigned flips = 0;
  ++flips;
  // Logs flips 1 to 8, then only multiples of 45: 45, 90 and so on.
  if (!hvx_2d_diag_sink() || (flips > 8 && flips % 45 != 0)) return;
  const hvx_2d_gtk_frame& building = hvx_2d_screen().building;
  int down = 0, latch = 0;
  hvx_2d_latch_sample(&down, &latch);
  hvx_2d_diag_logf("hvx: 2D diag: FLIP#%u filled_rects=%d sprites=%d fps=%d MOUSE=(%d,%d) "
                   "btn_down=%d latch=%d gtk_pending=%d\n",
                   flips, building.rects.count, building.sprites.count, rate, MOUSEX, MOUSEY,
                   down, latch, gtk_events_pending() ? 1 : 0);
}

}  // namespace

// FADEPALETTE comes through here as well, so frame_number counts presented frames and not only
// FLIP calls.
void hvx_2d_snapshot_frame_to_present() {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  hvx_2d_snapshot(screen.building, screen.presented);
  ++screen.frame_number;
  hvx_2d_raster_promote();
}

// A shown area is painted at once, so the frame is on the X server when
// FLIP returns whatever the frame clock's pace; otherwise a repaint is
// queued and false returned.
bool hvx_2d_paint_now() {
  GtkWidget* area = hvx_2d_screen().area;
  if (!area) return false;
  GdkWindow* window = gtk_widget_get_window(area);
  if (!window || !gtk_widget_is_drawable(area)) {
    gtk_widget_queue_draw(area);
    return false;
  }
  cairo_region_t* whole = gdk_window_get_visible_region(window);
  GdkDrawingContext* context = gdk_window_begin_draw_frame(window, whole);
  hvx_2d_render_to(area, gdk_drawing_context_get_cairo_context(context));
  gdk_window_end_draw_frame(window, context);
  cairo_region_destroy(whole);
  return true;
}

void hvx_2d_queue_full_repaint() {
  if (hvx_2d_paint_now()) hvx_2d_sync_own_window(hvx_2d_screen().area);
}

// The frame is frozen before it is painted, so the painting shows the new one. The owed character
// goes out after the pump, so a key press that arrives in it reaches the handler within the same
// present.
void hvx_2d_present_now() {
  hvx_2d_snapshot_frame_to_present();
  hvx_2d_queue_full_repaint();
  hvx_2d_iterate_while_busy(4096);
  hvx_2d_deliver_owed_char();
}

void hvx_2d_platform_show_palette_step() { hvx_2d_present_now(); }

extern "C" {

void FILLSCREEN(hvx_colour colour) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.ok) return;
  // Input is brought up to date before the new frame starts, so the program builds it from current
  // pointer values.
  pump_and_sample_pointer();
  hvx_2d_root_pointer_query();
  screen.building.start(colour);
}

int32_t FLIP(int32_t) {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.ok) {
    hvx_2d_deliver_owed_char();
    if (screen.close_requested) std::exit(0);
    hvx_2d_sleep_ms(20);
    return 0;
  }
  hvx_2d_diag_pump_if_wanted();
  if (!gtk_widget_get_realized(screen.area)) gtk_widget_realize(screen.area);
  present_and_sample_pointer();
  flip_sleep();
  int32_t rate = screen.rate.tick(hvx_2d_now_us());
  log_flip(rate);
  return rate;
}

}  // extern "C"
