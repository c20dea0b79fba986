// Start-up as a user meets it: from starting the arcade program to its first
// frame on the screen, against GTK programs started the same way. The arcade
// draws its first frame on the first tick of its 40 ms timer, so the baseline
// doing the same work (BM_Startup_TimerFrame) opens a window of its size and
// draws the same frame on a 40 ms GLib timer; BM_Startup_OneRectangle, a
// minimal program drawing one rectangle at once, is the floor of a GTK
// start-up. The frame is seen when the ship's colour shows at the ship's
// place in the program's window, read back from the X server.
// Run: DISPLAY=:93 build/<dir>/benchmarks/startup_bench   (needs an X server)
// Compare BM_Startup_Arcade with BM_Startup_TimerFrame and
// BM_Startup_OneRectangle.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

extern char** environ;

namespace {

constexpr uint32_t kShipFill = 0xC8D2F0;  // RGB(200, 210, 240)
constexpr int kShipX = 228, kShipY = 587;  // inside the ship of the first frame

Display* display() {
  static Display* d = XOpenDisplay(nullptr);
  return d;
}

pid_t window_pid(Window window) {
  Atom pid_atom = XInternAtom(display(), "_NET_WM_PID", True);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (pid_atom == None ||
      XGetWindowProperty(display(), window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success)
    return 0;
  pid_t pid = (data && count == 1 && format == 32) ? static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) : 0;
  if (data) XFree(data);
  return pid;
}

bool viewable(Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display(), window, &attributes) && attributes.map_state == IsViewable;
}

// Without a window manager the program's top-level is a child of the root;
// GTK's hidden group leader carries the process id too.
Window window_of(pid_t pid, bool shown = true) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count))
    return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i)
    if (window_pid(children[i]) == pid && (!shown || viewable(children[i]))) found = children[i];
  if (children) XFree(children);
  return found;
}

bool shows_ship(Window window) {
  Window child = 0;
  int x = 0, y = 0;
  XTranslateCoordinates(display(), window, DefaultRootWindow(display()), kShipX, kShipY, &x, &y,
                        &child);
  XImage* image = XGetImage(display(), DefaultRootWindow(display()), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel == kShipFill;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

// Starts the program and returns once its first frame is on the screen;
// false when it did not come within ten seconds.
bool start_until_first_frame(const char* path, pid_t* pid) {
  char* argv[] = {const_cast<char*>(path), nullptr};
  if (posix_spawn(pid, path, nullptr, nullptr, argv, environ) != 0) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  Window window = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!window) window = window_of(*pid);
    if (window && shows_ship(window)) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// The next run starts once the X server has taken this one's windows away:
// a new window shows what was on the screen below it until it draws.
void stop(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  while (window_of(pid, false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void run(benchmark::State& state, const char* path) {
  if (!display()) return state.SkipWithError("no display");
  XSetErrorHandler(ignore_errors);
  for (auto _ : state) {
    pid_t pid = 0;
    bool seen = start_until_first_frame(path, &pid);
    state.PauseTiming();
    if (pid > 0) stop(pid);
    state.ResumeTiming();
    if (!seen) {
      state.SkipWithError("no first frame");
      break;
    }
  }
}

void BM_Startup_Arcade(benchmark::State& state) { run(state, HVX_ARCADE_PATH); }
BENCHMARK(BM_Startup_Arcade)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Startup_OneRectangle(benchmark::State& state) { run(state, HVX_ONE_RECTANGLE_PATH); }
BENCHMARK(BM_Startup_OneRectangle)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Startup_TimerFrame(benchmark::State& state) { run(state, HVX_TIMER_FRAME_PATH); }
BENCHMARK(BM_Startup_TimerFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
