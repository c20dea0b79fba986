// Events of the 3D windows on Linux: keys, focus and close requests.
#include <X11/keysym.h>

#include "3d/engine/key_table.h"
#include "3d/linux/key_map.h"
#include "3d/linux/window_record.h"
#include "3d/platform.h"

namespace {

// Pending X events become shared state: key marks, the quit flag and the window that holds the
// keyboard focus. Keys and close requests count whichever window they name, while focus changes
// count for the window being pumped. Keysyms are looked up without modifiers, so a shifted letter
// gives the same code. Releasing Escape does not take back the quit request.
void on_key(XKeyEvent* event, bool down) {
  const KeySym keysym = XLookupKeysym(event, 0);
  const int32_t vk = hvx3d_vk_from_keysym(keysym);
  if (vk < 0) return;
  hvx3d_mark_key(vk, down);
  if (down && vk == hvx3d_vk_escape) g_want_quit = 1;
}

void take_focus(Display* display, Window window) {
  g_kb_focus_win = window;
  hvx3d_give_focus(display, window);
}

void handle(Display* display, Window window, XEvent* event) {
  const bool ours = event->xany.window == window;
  switch (event->type) {
    case KeyPress:
      on_key(&event->xkey, true);
      break;
    case KeyRelease:
      on_key(&event->xkey, false);
      break;
    case EnterNotify:
      if (ours) g_kb_focus_win = window;
      break;
    case LeaveNotify:
    case FocusOut:
      if (ours) g_kb_focus_win = 0;
      break;
    case FocusIn:
    case ButtonPress:
      if (ours) take_focus(display, window);
      break;
    case MapNotify:
      // A window can refuse the focus until it is viewable, so the request is repeated once it is
      // mapped.
      if (ours) hvx3d_give_focus(display, window);
      break;
    case ClientMessage:
      if (static_cast<Atom>(event->xclient.data.l[0]) == g_wm_delete) g_want_quit = 1;
      break;
    default:
      break;
  }
}

}  // namespace

void hvx3d_platform_pump_events(hvx3d_screen* screen) {
  const hvx3d_window* record = screen->window;
  if (!record || !record->display) return;
  // XNextEvent blocks on an empty queue, so XPending is asked before each read.
  while (XPending(record->display) > 0) {
    XEvent event;
    XNextEvent(record->display, &event);
    handle(record->display, record->window, &event);
  }
}

void hvx3d_platform_pump_all() {
  // Handle 0 stands for no object, so the walk starts at 1.
  for (int32_t handle = 1; handle < hvx3d_table_size; ++handle) {
    if (hvx3d_screen* screen = hvx3d_screen_at(handle)) hvx3d_platform_pump_events(screen);
  }
}
