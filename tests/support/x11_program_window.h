// A program under test runs as its own process: its top-level window is
// found on the X server and its pixels are read back from the screen.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace hvxtest::x11 {

// A rectangle of the screen, 0x00RRGGBB row by row.
struct Grab {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int count(uint32_t colour) const {
    int n = 0;
    for (uint32_t pixel : pixels) n += pixel == colour;
    return n;
  }
  bool operator==(const Grab&) const = default;
};

// What the screen shows over a rectangle in the window's coordinates; empty
// when the window or the screen cannot be read.
Grab grab(Window window, int x, int y, int width, int height);

bool titled(Window window, const char* title);
bool has_pid(Window window, pid_t pid);
bool viewable(Window window);

// The first child of the root (a top-level window, there being no window
// manager) that `match` accepts; 0 when none does.
Window find_top_level(const std::function<bool(Window)>& match);

}  // namespace hvxtest::x11
