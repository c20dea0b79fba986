// The screen's event pumps, every one bounded, and the owed WM_CHAR.
#include <cstdlib>

#include "core/environment.h"
#include "core/handlers.h"
#include "screen2d/gtk/gtk_screen.h"

// A missing variable, text without leading digits, or a number outside 8 to 512 gives 128. So "64"
// gives 64, and "4" or "600" gives 128.
int hvx_2d_pump_count() {
  const char* text = hvx_env_value("HVX_2D_BTN1_PUMP");
  if (!text) return 128;
  char* end = nullptr;
  long count = std::strtol(text, &end, 10);
  return (end != text && count >= 8 && count <= 512) ? static_cast<int>(count) : 128;
}

namespace {

uint64_t g_passes = 0;

}  // namespace

uint64_t hvx_2d_passes() { return g_passes; }

// A pass is made only while something is pending: one check when nothing
// is, instead of a poll and a read of the X connection per pass.
int hvx_2d_iterate(int times) {
  int made = 0;
  for (; made < times && g_main_context_pending(nullptr); ++made) {
    g_main_context_iteration(nullptr, FALSE);
    ++g_passes;
  }
  return made;
}

void hvx_2d_iterate_while_busy(int at_most) {
  for (int i = 0; i < at_most && g_main_context_pending(nullptr) &&
                  g_main_context_iteration(nullptr, FALSE);
       ++i)
    ++g_passes;
}

void hvx_2d_iterate_while_events(int at_most) {
  for (int i = 0; i < at_most && gtk_events_pending(); ++i) {
    gtk_main_iteration_do(FALSE);
    ++g_passes;
  }
}

// The flag is cleared first, so a pump inside the handler does not deliver
// the same message again.
void hvx_2d_deliver_owed_char() {
  hvx_2d_gtk_screen& screen = hvx_2d_screen();
  if (!screen.handler || !screen.owed_char) return;
  screen.owed_char = false;
  hvx_deliver_direct(screen.handler, HVX_MSG_CHAR);
}

// The owed character goes last, after the events already waiting have been dispatched.
void hvx_2d_screen_pump() {
  hvx_2d_iterate(hvx_2d_pump_count());
  hvx_2d_iterate_while_busy(4096);
  hvx_2d_deliver_owed_char();
}

// Each axis falls back on its own: allocated size, then requested size, then 640 or 480.
void hvx_2d_area_size(int* width, int* height) {
  GtkWidget* area = hvx_2d_screen().area;
  int w = 0, h = 0, request_w = 0, request_h = 0;
  if (area) {
    w = gtk_widget_get_allocated_width(area);
    h = gtk_widget_get_allocated_height(area);
    gtk_widget_get_size_request(area, &request_w, &request_h);
  }
  if (w < 1) w = request_w >= 1 ? request_w : 640;
  if (h < 1) h = request_h >= 1 ? request_h : 480;
  *width = w;
  *height = h;
}

int hvx_2d_area_scale() {
  GtkWidget* area = hvx_2d_screen().area;
  int scale = area ? gtk_widget_get_scale_factor(area) : 1;
  return scale < 1 ? 1 : scale;
}
