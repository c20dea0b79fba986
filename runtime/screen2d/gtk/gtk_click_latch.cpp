// Button 1 on the screen: every route a press can take (the widget's signal,
// a click gesture, a process-wide X event filter, a poll of the pointer's
// button mask) feeds one latch, so a game that polls once a frame sees each
// click exactly once, at the place it happened.
#include <X11/extensions/XInput2.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>

#include <halvex/program.h>

#include "core/environment.h"
#include "screen2d/gtk/gtk_screen.h"
#include "screen2d/gtk/gtk_screen_chrome.h"
#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/screen_clock.h"

namespace {

// Once this many presses wait, arm() leaves both the count and the recorded position as they are.
constexpr int kMaxPending = 32;
// A press seen only by the mask poll this soon after another, while one still waits, counts as the
// same click.
constexpr uint32_t kSameClickMs = 40;

// What the routes write and the two read modes consume. down follows press and release; latch is
// set by a press and survives the release, so a tap between two reads is not lost; pending counts
// armed presses. press_x and press_y mean something only while press_valid is set.
struct Latch {
  int down = 0;
  int latch = 0;
  int pending = 0;
  // Zero stands for no press armed yet.
  uint32_t last_arm_ms = 0;
  bool press_valid = false;
  int32_t press_x = 0, press_y = 0;
  // Button mask of the last pointer sample, kept so that a change from up to down can be told from
  // a held button.
  unsigned previous_mask = 0;
  // Level the last read saw; in click mode it stops a held button from being reported again.
  int previous_level = 0;
};

Latch g_latch;
// Kept outside Latch because resetting the input must not forget that the filter is installed.
bool g_filter_installed = false;

GdkWindow* area_window() {
  GtkWidget* area = hvx_2d_screen().area;
  return area ? gtk_widget_get_window(area) : nullptr;
}

GdkDevice* seat_pointer() {
  GdkDisplay* display = gdk_display_get_default();
  GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
  return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

void clamp_mouse() {
  int width = 0, height = 0;
  hvx_2d_area_size(&width, &height);
  MOUSEX = std::clamp<int32_t>(MOUSEX, 0, width - 1);
  MOUSEY = std::clamp<int32_t>(MOUSEY, 0, height - 1);
}

// GDK hands out positions in logical pixels already, whatever the scale.
void set_mouse_from(double x, double y) {
  MOUSEX = static_cast<int32_t>(std::lround(x));
  MOUSEY = static_cast<int32_t>(std::lround(y));
  // Rounding can step past the edge: 639.6 becomes 640 in an area 640 wide, and the clamp brings
  // it back to 639.
  clamp_mouse();
}

uint32_t now_ms() { return static_cast<uint32_t>(hvx_2d_now_us() / 1000); }

// Counts a press and records MOUSEX and MOUSEY as its place, so callers must set the position
// first. With down set, at most one press is made to wait, because several routes report the same
// one. With down clear, the caller is the mask poll, and the time since the last press decides.
// For example, with one press waiting since 1000 ms, a poll at 1030 only updates the position,
// while one at 1050 raises pending to 2.
void arm() {
  uint32_t now = now_ms();
  if (now == g_latch.last_arm_ms) return;  // another route already armed this press
  if (g_latch.down) {
    if (g_latch.pending == 0) {
      g_latch.last_arm_ms = now;
      g_latch.pending = 1;
    }
  } else if (g_latch.last_arm_ms == 0 || now - g_latch.last_arm_ms > kSameClickMs ||
             g_latch.pending == 0) {
    g_latch.last_arm_ms = now;
    if (g_latch.pending >= kMaxPending) return;
    ++g_latch.pending;
  }
  g_latch.press_valid = true;
  g_latch.press_x = MOUSEX;
  g_latch.press_y = MOUSEY;
}

// The event's position is taken first, so the press is recorded where it
// happened.
void press_at(double x, double y) {
  // Set before arm(), which picks its counting rule by this flag.
  g_latch.down = 1;
  g_latch.latch = 1;
  set_mouse_from(x, y);
  arm();
}

gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer) {
  press_at(event->x, event->y);
  unsigned n = 0;
  if (hvx_2d_diag_count_click(hvx_2d_click_source::button_signal, &n))
    hvx_2d_diag_logf("hvx: 2D diag: button-press-event: btn1 MOUSE=(%d,%d) (n=%u)\n", MOUSEX,
                     MOUSEY, n);
  // FALSE lets other handlers of the signal run as well.
  return FALSE;
}

gboolean on_button_release(GtkWidget*, GdkEventButton*, gpointer) {
  g_latch.down = 0;
  return FALSE;
}

void on_gesture_pressed(GtkGestureMultiPress*, gint, gdouble x, gdouble y, gpointer) {
  press_at(x, y);
  unsigned n = 0;
  if (hvx_2d_diag_count_click(hvx_2d_click_source::gesture, &n))
    hvx_2d_diag_logf("hvx: 2D diag: GtkGesture: button1 pressed (n=%u)\n", n);
}

// Asks for the pointer's present position without touching MOUSEX or MOUSEY, since a window test
// must not move the program's mouse.
bool pointer_inside_area() {
  GdkWindow* window = area_window();
  GdkDevice* pointer = seat_pointer();
  if (!window || !pointer) return false;
  double x = 0, y = 0;
  gdk_window_get_device_position_double(window, pointer, &x, &y, nullptr);
  int width = 0, height = 0;
  hvx_2d_area_size(&width, &height);
  return x >= 0 && y >= 0 && x < width && y < height;
}

// The area's window or one inside it; else a window of the same top-level
// while the pointer is over the area.
bool event_for_area(Window xid) {
  GdkWindow* area = area_window();
  if (!area) return false;
  // The lookup knows only windows GDK has wrapped; an event for another X window is not ours.
  GdkWindow* window = gdk_x11_window_lookup_for_display(gdk_window_get_display(area), xid);
  if (!window) return false;
  GdkWindow* walk = window;
  // The step limit bounds the climb through the parents.
  for (int steps = 0; walk && steps < 64; ++steps, walk = gdk_window_get_parent(walk))
    if (walk == area) return true;
  return gdk_window_get_toplevel(window) == gdk_window_get_toplevel(area) && pointer_inside_area();
}

struct ButtonEvent {
  bool press;
  Window window;
  double root_x, root_y;  // device pixels on the root window
};

// Core button events, or the XInput 2 ones GTK asks the server for.
bool button1_event(const XEvent* event, ButtonEvent* button) {
  if (event->type == ButtonPress || event->type == ButtonRelease) {
    *button = {event->type == ButtonPress, event->xbutton.window,
               static_cast<double>(event->xbutton.x_root), static_cast<double>(event->xbutton.y_root)};
    return event->xbutton.button == 1;
  }
  const XGenericEventCookie& cookie = event->xcookie;
  // The type is tested first because the cookie is just one view of the event union. Its data
  // pointer is null unless the event's data has been fetched, and the cast below relies on it.
  if (event->type != GenericEvent || !cookie.data ||
      (cookie.evtype != XI_ButtonPress && cookie.evtype != XI_ButtonRelease))
    return false;
  const auto* device = static_cast<const XIDeviceEvent*>(cookie.data);
  *button = {cookie.evtype == XI_ButtonPress, device->event, device->root_x, device->root_y};
  return device->detail == 1;
}

// Watches without consuming: GDK still gets the event, so the same press may also arrive through
// the signal or the gesture, and arm() has to merge them.
GdkFilterReturn on_x_event(GdkXEvent* native, GdkEvent*, gpointer) {
  ButtonEvent button{};
  if (!button1_event(static_cast<XEvent*>(native), &button) || !event_for_area(button.window))
    return GDK_FILTER_CONTINUE;
  if (!button.press) {
    g_latch.down = 0;
    return GDK_FILTER_CONTINUE;
  }
  // Where the press happened: the pointer may have moved on since.
  int left = 0, top = 0;
  gdk_window_get_origin(area_window(), &left, &top);
  // X reports device pixels, the window origin is in logical ones, so the division comes before
  // the subtraction: root 800 at scale 2 with the origin at 100 gives 400 - 100 = 300.
  double scale = hvx_2d_area_scale();
  press_at(button.root_x / scale - left, button.root_y / scale - top);
  unsigned n = 0;
  if (hvx_2d_diag_count_click(hvx_2d_click_source::filter, &n))
    hvx_2d_diag_logf("hvx: 2D diag: GDK filter: button1 PRESS (n=%u)\n", n);
  return GDK_FILTER_CONTINUE;
}

// Only the exact value "0" selects level mode; an unset variable or any other text means click
// mode.
bool click_mode() {
  const char* edge = hvx_env_value("HVX_2D_GETKEYSTATE_BTN1_EDGE");
  return !(edge && edge[0] == '0' && edge[1] == '\0');
}

void clear_click() {
  g_latch.latch = 0;
  g_latch.pending = 0;
  g_latch.press_valid = false;
}

// Returns 1 once per press. A press and release between two reads leave pending at 1 and d at 0:
// this read gives 1, the next 0. If the button is still held, previous_level keeps later reads at
// 0 until one has seen it up.
int32_t read_click_mode(int d) {
  if (g_latch.pending > 0) {
    if (g_latch.press_valid) {
      // A press at exactly (0,0) is taken as having no known place, so the current pointer
      // position is used.
      if (g_latch.press_x == 0 && g_latch.press_y == 0) {
        hvx_2d_refresh_pointer();
      } else {
        MOUSEX = g_latch.press_x;
        MOUSEY = g_latch.press_y;
      }
      clamp_mouse();
    }
    // Drops the whole count: all presses waiting at this moment are answered by a single 1.
    clear_click();
    g_latch.previous_level = 1;
    return 1;
  }
  // The button is down with nothing waiting, and the last read saw it up: this still counts as a
  // click.
  if (d && !g_latch.previous_level) {
    clear_click();
    g_latch.previous_level = 1;
    return 1;
  }
  g_latch.previous_level = d;
  return 0;
}

// Returns 1 for as long as the button is held, and once more after the release because latch is
// still set. Held over two reads and then released, the results are 1, 1, 1, 0; a tap between
// reads gives 1, 0.
int32_t read_level_mode(int d, int l) {
  if (!d && !l) {
    g_latch.previous_level = 0;
    return 0;
  }
  if (d) {
    g_latch.pending = 0;
    g_latch.press_valid = false;
    g_latch.previous_level = 1;
    return 1;
  }
  // Clearing latch here is what makes the next read return 0.
  g_latch.latch = 0;
  if (g_latch.pending > 0) --g_latch.pending;
  g_latch.previous_level = 0;
  return 1;
}

// From the last pointer sample: the platform's own answer, without asking again.
bool any_button_held() {
  return (g_latch.previous_mask & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)) != 0;
}

void pump_for_latch() {
  hvx_2d_diag_pump_if_wanted();
  hvx_2d_iterate(hvx_2d_pump_count());
  hvx_2d_sample_pointer();
  hvx_2d_iterate(16);
  hvx_2d_iterate_while_events(512);
  hvx_2d_sample_pointer();
  GdkDisplay* display = gdk_display_get_default();
  if (display && GDK_IS_X11_DISPLAY(display)) XFlush(GDK_DISPLAY_XDISPLAY(display));
}

void log_latch_read(int32_t result, int d, int l) {
  static unsigned calls = 0;
  ++calls;
  bool eventful = result == 1 || d || l || g_latch.pending;
  bool window_log = hvx_env_on("HVX_2D_DIAG_WINDOW");
  // Logs the first 50 calls, then every 90th; the window switch adds the calls where something
  // happened.
  if (!hvx_2d_diag_sink() || !(calls <= 50 || calls % 90 == 0 || (window_log && eventful))) return;
  hvx_2d_diag_logf("hvx: 2D diag: GETKEYSTATE(1) #%u -> r=%d down=%d latch=%d comb=%d pending=%u "
                   "gtk_pending=%d MOUSE=(%d,%d)  (comb=down|latch; log every 90th call)\n",
                   calls, result, d, l, d | l, static_cast<unsigned>(g_latch.pending),
                   gtk_events_pending() ? 1 : 0, MOUSEX, MOUSEY);
}

}  // namespace

void hvx_2d_input_reset() {
  g_latch = Latch{};
  hvx_2d_clear_key_texts();
}

// Signals are connected without a check for earlier ones, so a second call without a disconnect
// would run each handler twice.
void hvx_2d_connect_input(GtkWidget* area) {
  hvx_2d_connect_keys(area);
  g_signal_connect(area, "button-press-event", G_CALLBACK(on_button_press), area);
  g_signal_connect(area, "button-release-event", G_CALLBACK(on_button_release), nullptr);
}

void hvx_2d_disconnect_input(GtkWidget* area) {
  hvx_2d_disconnect_keys(area);
  // The data pointer must equal the one given at connection, area here and null below, or nothing
  // is disconnected.
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(on_button_press), area);
  g_signal_handlers_disconnect_by_func(area, reinterpret_cast<gpointer>(on_button_release), nullptr);
  hvx_2d_remove_chrome_handlers(area);
}

// The caller owns the returned reference.
GtkGesture* hvx_2d_new_button_gesture(GtkWidget* area) {
  GtkGesture* gesture = gtk_gesture_multi_press_new(area);
  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(gesture), 1);
  g_signal_connect(gesture, "pressed", G_CALLBACK(on_gesture_pressed), nullptr);
  return gesture;
}

// Unlike hvx_2d_sample_pointer(), leaves the button mask alone, so read_click_mode() can call it
// without arming another click.
void hvx_2d_refresh_pointer() {
  GdkWindow* window = area_window();
  GdkDevice* pointer = seat_pointer();
  if (!window || !pointer) return;
  double x = 0, y = 0;
  gdk_window_get_device_position_double(window, pointer, &x, &y, nullptr);
  set_mouse_from(x, y);
}

// One query of the server gives both the position and the button mask.
bool hvx_2d_sample_pointer() {
  GdkWindow* window = area_window();
  GdkDevice* pointer = seat_pointer();
  if (!window || !pointer) return false;
  double x = 0, y = 0;
  GdkModifierType mask{};
  gdk_window_get_device_position_double(window, pointer, &x, &y, &mask);
  set_mouse_from(x, y);
  if ((mask & GDK_BUTTON1_MASK) && !(g_latch.previous_mask & GDK_BUTTON1_MASK)) arm();
  g_latch.previous_mask = mask;
  return true;
}

void hvx_2d_root_pointer_query() {
  GdkWindow* window = area_window();
  if (!(g_latch.previous_mask & GDK_BUTTON1_MASK)) return;  // it only acts while button 1 is held
  if (!window || !GDK_IS_X11_DISPLAY(gdk_window_get_display(window))) return;
  Display* display = GDK_DISPLAY_XDISPLAY(gdk_window_get_display(window));
  Window root = DefaultRootWindow(display), child = 0;
  int px = 0, py = 0, wx = 0, wy = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, root, &root, &child, &px, &py, &wx, &wy, &mask) ||
      !(mask & Button1Mask))
    return;
  int width = 0, height = 0, left = 0, top = 0, scale = hvx_2d_area_scale();
  hvx_2d_area_size(&width, &height);
  gdk_window_get_origin(window, &left, &top);
  // The origin is logical and the root pointer in device pixels, so the edges are scaled up before
  // comparing.
  left *= scale;
  top *= scale;
  int right = left + width * scale, bottom = top + height * scale;
  if (right <= left || bottom <= top) return;  // an area without size maps nothing
  if (px < left || px >= right || py < top || py >= bottom) return;
  // Scales back to logical pixels with rounding: at scale 2, an offset of 641 in 1280 device
  // pixels maps to 321 of 640.
  int x = static_cast<int>((px - left) * static_cast<double>(width) / (right - left) + 0.5);
  int y = static_cast<int>((py - top) * static_cast<double>(height) / (bottom - top) + 0.5);
  // Rounding can reach the width itself, as offset 1279 of 1280 gives 640; such a result leaves
  // the mouse unchanged.
  if (x < 0 || x >= width || y < 0 || y >= height) return;
  MOUSEX = x;
  MOUSEY = y;
}

int32_t hvx_2d_read_latch() {
  pump_for_latch();
  // Copied after the pump, whose handlers change both fields, and before the read functions clear
  // latch, so the log shows what the decision was based on.
  int d = g_latch.down, l = g_latch.latch;
  if (!d && !l && !any_button_held()) hvx_2d_root_pointer_query();
  int32_t result = click_mode() ? read_click_mode(d) : read_level_mode(d, l);
  log_latch_read(result, d, l);
  if (result == 1) hvx_2d_diag_freeze_on_click();
  return result;
}

void hvx_2d_latch_sample(int* down, int* latch) {
  *down = g_latch.down;
  *latch = g_latch.latch;
}

// A null window makes the filter see events of the whole process; the flag keeps installs and
// removals paired.
void hvx_2d_install_button_filter() {
  if (g_filter_installed) return;
  gdk_window_add_filter(nullptr, on_x_event, nullptr);
  g_filter_installed = true;
}

void hvx_2d_remove_button_filter() {
  if (!g_filter_installed) return;
  gdk_window_remove_filter(nullptr, on_x_event, nullptr);
  g_filter_installed = false;
}
