// What a back end provides to the portable core. Each entry point's portable
// part lives in the core (finding the window or control, the neutral result
// for an unknown, zero or closed handle, the aliases) and calls these for the
// platform part; each back end (runtime/gtk, runtime/win32) defines every
// function declared here. The records passed in are open and have their
// toolkit object.
#pragma once

#include <cstddef>
#include <cstdint>

#include <halvex/canvas.h>
#include <halvex/program.h>

#include "core/window/control_table.h"
#include "core/window/window_table.h"

// Key state as the window system sees it: 1 while held, else 0. Asked after
// the layers above the window layer have passed.
int32_t hvx_backend_key_state(int32_t vk);

// Waiting with events flowing: handles every window event that is waiting,
// without blocking; and a short pause between such passes.
void hvx_backend_dispatch_pending();
void hvx_backend_pause();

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
// The window's icon from a readable, non-empty file name.
void hvx_backend_set_icon(const hvx_window_record* record, const char* path);

// The window's background colour; earlier drawings are erased with it.
void hvx_backend_window_colour(const hvx_window_record* record, hvx_colour colour);

// A control the program asks for, text never null.
struct hvx_control_request {
  int32_t type;
  const char* text;
  int32_t x, y, width, height;
  int32_t style;
  int32_t id;
};
// Makes, places and shows the native control in the window; null when it
// cannot be made.
void* hvx_backend_create_control(hvx_window_record* window, const hvx_control_request& request);

// Drawing into an open window's canvas; the screen has had its claim.
void hvx_backend_draw_line(hvx_window_record* record, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           hvx_colour colour);
void hvx_backend_draw_circle(hvx_window_record* record, int32_t cx, int32_t cy, int32_t radius,
                             hvx_colour fill, hvx_colour outline);
void hvx_backend_draw_rect(hvx_window_record* record, int32_t x, int32_t y, int32_t width,
                           int32_t height, hvx_colour outline, hvx_colour fill);
// Text at the window's text position in its text colour and font.
void hvx_backend_draw_text(hvx_window_record* record, const char* text);
void hvx_backend_flood_fill(hvx_window_record* record, int32_t x, int32_t y, hvx_colour colour);
// The canvas's pixel as 0x00RRGGBB; 0 outside it or without one.
hvx_colour hvx_backend_pixel(hvx_window_record* record, int32_t x, int32_t y);

// The drawing context GetHDC hands out for an open window.
intptr_t hvx_backend_device_context(hvx_window_record* record);

// How later drawing looks: the text position and colour, the pen width
// (at least one).
void hvx_backend_move_pen(hvx_window_record* record, int32_t x, int32_t y);
void hvx_backend_text_colour(hvx_window_record* record, hvx_colour colour);
void hvx_backend_line_width(hvx_window_record* record, int32_t width);
// SETFONT once the screen has passed: the window's text font, or with a
// control id that control's, where the back end sets control fonts so.
void hvx_backend_set_font(int32_t window, const char* name, int32_t size, int32_t weight,
                          int32_t flags, int32_t control_id);

// A window's timer: started (replacing any other of the window's), or
// stopped; the interval is at least one and the identifier at least one.
void hvx_backend_start_timer(hvx_window_record* record, int32_t interval_ms, int32_t timer_id);
void hvx_backend_stop_timer(hvx_window_record* record, int32_t timer_id);

// The drawing surface's rectangle; false when the back end cannot tell.
struct hvx_client_rect {
  int32_t left, top, width, height;
};
bool hvx_backend_client_rect(hvx_window_record* record, hvx_client_rect* rect);

// Shows (show != 0) or hides the window, or its control with a non-zero
// id; the result is what hvx_showwindow returns.
int32_t hvx_backend_show(hvx_window_record* record, int32_t show, int32_t control_id);
// The raster operation of later drawing (0: plain copy), where the back end
// has them.
void hvx_backend_raster_mode(hvx_window_record* record, int32_t mode);

// Per-control colours (0x00RRGGBB); a back end without them does nothing.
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
// Combo boxes and toggle buttons; other controls are left alone and answer
// -1 (no chosen item) and false. index is -1 (none) or more.
void hvx_backend_combo_add(const hvx_control_record* control, const char* text);
void hvx_backend_combo_select(const hvx_control_record* control, int32_t index);
int32_t hvx_backend_combo_selected(const hvx_control_record* control);
void hvx_backend_set_toggle(const hvx_control_record* control, bool on);
bool hvx_backend_toggle(const hvx_control_record* control);
// Hides the control until it is placed again.
void hvx_backend_hide_control(const hvx_control_record* control);
// Shows the control at (x, y) of its window, resized unless width and height
// are 0 (both positive otherwise).
void hvx_backend_place_control(const hvx_control_record* control, int32_t x, int32_t y,
                               int32_t width, int32_t height);

// Control commands. The kind of control a command reaches and the toolkit
// object its commands go to (the inner text view of an edit-like control).
enum class hvx_command_kind { other, status_bar, list_view, text_view, single_line_edit };
struct hvx_command_target {
  hvx_command_kind kind;
  void* object;
};
hvx_command_target hvx_backend_command_target(const hvx_control_record* control);

struct hvx_control_command {
  int32_t command;
  int32_t index;
  intptr_t value;
  char* data;
};
intptr_t hvx_backend_status_bar_command(void* bar, const hvx_control_command& command);
intptr_t hvx_backend_list_view_command(void* list, const hvx_control_command& command);
// At most `limit` characters may be typed; 0: no limit.
void hvx_backend_limit_text(void* edit, int32_t limit);

// Text views (rich and multi-line edits, text pages). Offsets count
// characters and a line end as one character; lines are the text's own,
// not the wrapped rows on screen. The core clamps every operand first.
int32_t hvx_backend_text_length(void* view);
int32_t hvx_backend_text_line_count(void* view);
// Copies line `line` (in range) without its line end into data: at most
// size - 1 bytes cut on a character boundary, the rest zeroed.
void hvx_backend_text_copy_line(void* view, int32_t line, char* data, std::size_t size);
int32_t hvx_backend_text_line_of(void* view, int32_t offset);
// The offset of the line's start; a line past the last starts at the end.
int32_t hvx_backend_text_line_start(void* view, int32_t line);
// Selects low .. high (0 <= low <= high <= length) with the cursor at low.
void hvx_backend_text_select(void* view, int32_t low, int32_t high);
// Deletes the selection, also in a read-only view.
void hvx_backend_text_delete_selection(void* view);

// Text-view messages: the view a message goes to (a control when id is not
// 0, else an object of the handle table), or null.
void* hvx_backend_message_text_view(intptr_t target, int32_t id);
void hvx_backend_text_redraw(void* view);
// Stores the view's event mask; returns the previous one (0 at first).
intptr_t hvx_backend_swap_event_mask(void* view, intptr_t mask);
int32_t hvx_backend_text_first_visible_line(void* view);
// How far the view is scrolled down, in pixels.
int32_t hvx_backend_text_scroll_position(void* view);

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

// Menus. The block's portable steps (the target window, the state, the
// nesting stack, the item index) are the core's; the back end makes the
// native bar, drop-downs and items. Where the two back ends' menu rules
// differ, each says which it keeps.
struct hvx_menu_state;
struct hvx_menu_entry;
struct hvx_menu_rules {
  bool reports;             // diagnostics on stderr, and null texts refused
  bool falls_back_to_main;  // with no target the statements use the main window
  bool end_clears_target;   // ENDMENU forgets the target
};
extern const hvx_menu_rules hvx_backend_menu_rules;
// BEGINMENU on an open window: the bar ready for titles (the window's own
// to append to, or a new one); false when there can be none.
bool hvx_backend_menu_begin(hvx_window_record* record, hvx_menu_state& state);
// A drop-down titled `title` at the end of the bar: its native menu, or null.
void* hvx_backend_menu_title(hvx_menu_state& state, const char* title);
// An item at the end of state.current, for the window it was built for.
hvx_menu_entry hvx_backend_menu_item(const hvx_window_record* record, hvx_menu_state& state,
                                     const char* text, int32_t flags, int32_t id, bool check);
void hvx_backend_menu_separator(hvx_menu_state& state);
// A popup titled `title` at the end of state.current: its native menu, or null.
void* hvx_backend_menu_popup(hvx_menu_state& state, const char* title);
// ENDMENU: the bar goes on show. `state` is null when the window has none.
void hvx_backend_menu_end(hvx_window_record* record, hvx_menu_state* state);
void hvx_backend_menu_enable(const hvx_menu_entry& entry, bool enable);
void hvx_backend_menu_check(const hvx_menu_entry& entry, bool check);
// The bar's drop-down at `position` (not negative).
void hvx_backend_menu_enable_title(hvx_window_record* record, int32_t position, bool enable);
