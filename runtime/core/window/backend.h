// What a back end provides to the portable core. Each entry point's portable
// part lives in the core (finding the window or control, the neutral result
// for an unknown, zero or closed handle, the aliases) and calls these for the
// platform part; each back end (runtime/gtk, runtime/win32) defines every
// function declared here. The records passed in are open and have their
// toolkit object.
#pragma once

#include <cstdint>

#include <halvex/canvas.h>
#include <halvex/program.h>

#include "core/window/control_table.h"
#include "core/window/window_table.h"

// Key state as the window system sees it: 1 while held, else 0. Asked after
// the layers above the window layer have passed.
int32_t hvx_backend_key_state(int32_t vk);

// Opening a window, in the order the core calls them.
struct hvx_window_request {
  int32_t left, top, width, height;
  uint32_t flags;
  int32_t parent;
  const char* title;  // null: the default title
  hvx_handler handler;
};
struct hvx_native_window {
  void* platform;  // null when the window could not be made
  hvx_window_backend* backend;
};
// Makes the toolkit window and the back end's state for it, not yet shown.
hvx_native_window hvx_backend_create_window(const hvx_window_request& request);
// Undoes hvx_backend_create_window when the window table has no room.
void hvx_backend_discard_window(hvx_native_window window);
// The window is registered: connects it and shows it.
void hvx_backend_show_window(hvx_window_record* record);
// The window is ready and the program's variable holds its handle: the
// handler (if any) hears the create message.
void hvx_backend_window_created(hvx_window_record* record);

// The window's title as a new heap string (malloc), or null.
char* hvx_backend_caption(const hvx_window_record* record);
void hvx_backend_set_caption(const hvx_window_record* record, const char* text);

// The window's background colour; earlier drawings are erased with it.
void hvx_backend_window_colour(const hvx_window_record* record, hvx_colour colour);

// Per-control colours (0x00RRGGBB).
void hvx_backend_control_colour(hvx_control_record* control, uint32_t foreground,
                                uint32_t background);

// Scroll bars: the position and the range. A control of another kind
// answers 0 and takes no change; the program's changes raise no
// notification.
int32_t hvx_backend_scroll_position(const hvx_control_record* control);
void hvx_backend_set_scroll_position(const hvx_control_record* control, int32_t position);
void hvx_backend_scroll_range(const hvx_control_record* control, int32_t* minimum,
                              int32_t* maximum);
// minimum <= maximum here.
void hvx_backend_set_scroll_range(const hvx_control_record* control, int32_t minimum,
                                  int32_t maximum);
// Enables or disables the control; the result is what the entry point returns.
int32_t hvx_backend_enable_control(const hvx_control_record* control, int32_t enable);

// Dialogs. A new dialog's window is open and registered; the back end
// makes it a dialog of the template size (0 when none) and hides it.
void hvx_backend_dialog_made(hvx_window_record* record, int32_t width, int32_t height);
// Shows the dialog sized and focused, before its handler hears 272.
void hvx_backend_dialog_present(hvx_window_record* record);
// Runs events until the dialog's record is closed.
void hvx_backend_dialog_run(const hvx_window_record* record);
// Takes the dialog off the screen before it is closed.
void hvx_backend_dialog_hide(hvx_window_record* record);
// A dialog replaces the "Loading" window, where the back end has one.
void hvx_backend_dismiss_loading_window();

// Centres an open window on the screen.
void hvx_backend_centre_window(int32_t window);

class hvx_print_text;

// Runs the print dialog for the text's pages: 0 when the user printed,
// else -1.
int32_t hvx_backend_print_text(const hvx_print_text& text);
