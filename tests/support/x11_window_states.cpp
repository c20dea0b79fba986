// Keeps the ICCCM WM_STATE of top-level windows on a display that has no
// window manager: Normal once a window is mapped, Withdrawn once it is
// unmapped, as a window manager would write it. Wine waits up to two seconds
// for that mark before it hides or destroys a window it manages; with it, the
// wait ends as soon as the mark arrives. Nothing else a window manager does
// (placement, frames, focus) is done.
//
//   x11_window_states         starts keeping the display's states in the
//                             background, returns once it does
//   x11_window_states --stop  ends the display's keeper
//
// One keeper per display: the keeper owns a selection, and whoever takes it
// over (a second keeper, or --stop) makes the first one end.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <set>

namespace {

constexpr long kWithdrawn = 0;
constexpr long kNormal = 1;

// Windows may be gone by the time their state is written.
int ignore_error(Display*, XErrorEvent*) { return 0; }

void write_state(Display* display, Atom wm_state, Window window, long state) {
  long value[2] = {state, None};
  XChangeProperty(display, window, wm_state, wm_state, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(value), 2);
  XFlush(display);
}

// Takes the keeper's selection; returns its owner window.
Window take_selection(Display* display, Atom selection) {
  Window owner = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, selection, owner, CurrentTime);
  XSync(display, False);
  return owner;
}

void keep_states(Display* display, Atom selection) {
  Atom wm_state = XInternAtom(display, "WM_STATE", False);
  std::set<Window> normal;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case SelectionClear:
        if (event.xselectionclear.selection == selection) return;
        break;
      case MapNotify:
        if (event.xmap.override_redirect) break;
        normal.insert(event.xmap.window);
        write_state(display, wm_state, event.xmap.window, kNormal);
        break;
      case UnmapNotify:
        if (normal.erase(event.xunmap.window))
          write_state(display, wm_state, event.xunmap.window, kWithdrawn);
        break;
      case DestroyNotify:
        normal.erase(event.xdestroywindow.window);
        break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool stop = argc > 1 && std::strcmp(argv[1], "--stop") == 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_window_states: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_error);
  Atom selection = XInternAtom(display, "HALVEX_WINDOW_STATES", False);
  if (stop) {
    take_selection(display, selection);
    XCloseDisplay(display);
    return 0;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  take_selection(display, selection);

  // The caller goes on once the keeper watches; the keeper lives on alone,
  // holding no terminal or pipe of the caller's.
  std::fflush(nullptr);
  pid_t keeper = fork();
  if (keeper < 0) return 1;
  if (keeper > 0) _exit(0);
  setsid();
  freopen("/dev/null", "r", stdin);
  freopen("/dev/null", "w", stdout);
  freopen("/dev/null", "w", stderr);
  keep_states(display, selection);
  XCloseDisplay(display);
  return 0;
}
