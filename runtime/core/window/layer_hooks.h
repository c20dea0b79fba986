// What the window layer asks of the layers built on it: the 2D screen, the
// 3D engine and the console. Both back ends ask each question wherever both
// meet the situation; the entry points whose portable part is in the core
// (the drawing statements, MOVE, FRONTPEN, SETFONT, GETKEYSTATE) ask it there,
// once. A slot only one back end can meet says which and why.
//
// A null slot means the layer is not running. A layer fills its slots when it
// starts (a screen opens, a 3D window opens, a console session begins) and
// may empty them when it ends; the window layer never calls into a layer any
// other way.
#pragma once

#include <cstdint>

#include <halvex/canvas.h>

// "Taken" answers: true when the layer handled the statement, so the window
// layer does nothing more with it.
struct hvx_screen_hooks {
  // CIRCLE while a screen is open: a record of the screen's circle list.
  void (*circle)(int32_t cx, int32_t cy, int32_t radius, hvx_colour fill, hvx_colour outline);
  // The screen's answer to GETKEYSTATE: 0 or 1, or -1 to leave the key to
  // the window layer.
  int32_t (*key_state)(int32_t vk);
  // What Sleep does for the screen before it sleeps. GTK only: on Windows
  // Sleep is the system's own function, which the library does not define.
  void (*before_sleep)();
  // Text statements aimed at the screen (its buffers, or window 0).
  bool (*move)(int32_t window, int32_t x, int32_t y);
  bool (*frontpen)(int32_t window, hvx_colour colour);
  bool (*print)(int32_t window, const char* text);
  bool (*setfont)(int32_t window, const char* face, int32_t size, int32_t weight, int32_t flags);
  // Paints a window the screen is attached to; `target` is the back end's
  // drawing context for it (an HDC on Win32, the cairo_t on GTK).
  bool (*paint)(int32_t window, void* target);
  // The window is going away; the screen lets go of it if it holds it.
  void (*window_destroyed)(int32_t window);
};

struct hvx_engine3d_hooks {
  // Asked before any other key state: 0 or 1, or -1 when no 3D window answers.
  int32_t (*key_state)(int32_t vk);
  // Centres the window of a 3D screen handle; false when it is not one.
  bool (*centre_window)(int32_t handle);
};

struct hvx_console_hooks {
  // Opening a window ends the session first.
  void (*end_session)();
  // Reads pending console input without blocking, while hvx_wait_gui waits
  // with no toolkit to wait on. GTK only: the POSIX terminal is read by the
  // program; the Windows console keeps its own input queue, which the
  // console layer reads when asked.
  void (*poll_input)();
};

struct hvx_layer_hooks {
  hvx_screen_hooks screen;
  hvx_engine3d_hooks engine3d;
  hvx_console_hooks console;
};

// The one table, zero-filled until a layer starts.
hvx_layer_hooks& hvx_hooks();
