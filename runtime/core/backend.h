// What a back end provides to the portable core. Each entry point's portable
// part lives in the core and calls these for the platform part; each back end
// (runtime/gtk, runtime/win32) defines every function declared here.
#pragma once

#include <cstdint>

// Key state as the window system sees it: 1 while held, else 0. Asked after
// the layers above the window layer have passed.
int32_t hvx_backend_key_state(int32_t vk);

struct hvx_window_record;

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
