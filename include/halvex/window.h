/* Top-level windows, the message loop, timers and window utilities. */
#ifndef HALVEX_WINDOW_H
#define HALVEX_WINDOW_H

#include <halvex/program.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Opens a top-level window with a drawing area and room for controls, registers it (the first becomes the main window), stores the handle through `hvx_set_openwindow_assign_ptr`'s address and makes the create call (message 0) before returning.
/// @param left left edge on the screen in pixels; 0 with top 0: the toolkit places it, negative: centred (Windows: -1 is the system's default)
/// @param top top edge on the screen in pixels
/// @param width client-area width in pixels (0: default size)
/// @param height client-area height in pixels
/// @param flags Win32 style bits: 0x40000 resizable frame, 0x10 drawing area hidden until first drawn, 0x8 topmost (Windows); others ignored
/// @param parent owner window (Windows); ignored on Linux
/// @param title window title; null: "Halvex Window"
/// @param handler the window's handler subroutine, or null
/// @return The new window handle (counting from 1, never reused).
/// @bad 0 when there is no display (with an "ERROR: GTK init failed" line), the 256-window table is full or the window cannot be made.
/// @differs Linux shows the window at its final size and place on the first `hvx_message_loop` pass; Windows shows it at once. The create call is guarded on Linux.
/// @example int32_t win = hvx_openwindow(0, 0, 640, 480, 0x40000, 0, "Hello", on_event);
int32_t hvx_openwindow(int32_t left, int32_t top, int32_t width, int32_t height,
                       uint32_t flags, int32_t parent, const char* title,
                       hvx_handler handler);
/// Closes and destroys a window; its handle never finds a window again.
/// @param handle window handle
/// @return Nothing useful.
/// @bad Unknown or closed handle: nothing. Linux refuses (with a WARNING line) to close a window other than the main one within 5 s of a menu activation from outside the menu handler.
/// @example win
int32_t hvx_closewindow(int32_t handle);
/// One pass of the message loop, which the program calls while its running flag is set: shows new windows, then processes pending events, blocking until one arrives; handlers run inside it.
/// @return Linux: nothing useful; Windows: 0 when the thread's quit message arrived, else the dispatch result.
/// @differs Linux handles at most 16 events per pass; Windows one message per pass, with Tab and arrow navigation between edit controls.
/// @example while (running) hvx_message_loop();
int32_t hvx_message_loop(void);
/// Processes events for `ticks` × 10 ms, handlers included, then returns.
/// @param ticks hundredths of a second; 0 or negative: one pass over the pending events
/// @return Nothing useful.
/// @example 10
int32_t hvx_wait_gui(int32_t ticks);
/// Shows or hides a window, or one of its controls.
/// @param show non-zero shows, 0 hides
/// @param control_id 0: the window itself, else that control
/// @return 1 when shown, 0 when hidden or not found.
/// @example win, 1, 0
int32_t hvx_showwindow(int32_t handle, int32_t show, int32_t control_id);
/// Sets the raster operation of later drawing on the window.
/// @param mode Win32 raster operation (13: copy pen)
/// @differs Linux: no effect.
/// @example win, 13
void hvx_rastermode(int32_t handle, int32_t mode);

/* Each returns a newly allocated string that the caller owns. */
/// The window's title as a new heap string the caller owns.
/// @return The title; "" for a window that is not open or has no title.
/// @example char* title = GETCAPTION(win);
char* GETCAPTION(int32_t handle);
/// Sets the window's title.
/// @return A new heap "" the caller owns.
/// @bad Window not open or null text: nothing changes.
/// @example win, "Score: 10"
char* SETCAPTION(int32_t handle, const char* text);
/// Makes an image file the window's icon.
/// @param path image file; a value below 65536 (a resource number) or "" is ignored
/// @return A new heap "" the caller owns.
/// @bad A file that cannot be loaded is ignored silently.
/// @example win, "icon.png"
char* SETICON(int32_t handle, const char* path);

#ifdef _WIN32
/// Starts the window's one timer: message 275 with `CODE` = the timer identifier every `interval_ms`; a running timer is replaced.
/// @param timer_id the identifier delivered in `CODE`; below 1 counts as 1
/// @bad Window not open or interval below 1 ms: nothing.
/// @differs Windows returns a new heap "" the caller owns; Linux returns nothing.
/// @example win, 40, 1
char* STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id);
/// Stops the window's timer.
/// @param timer_id Linux: ignored (the window's one timer stops); Windows: the timer to stop, below 1 counts as 1
/// @bad Unknown window or no timer: nothing.
/// @differs Windows returns a new heap "" the caller owns; Linux returns nothing.
/// @example win, 1
char* STOPTIMER(int32_t handle, int32_t timer_id);
/// Accepted for programs written for both back ends; does nothing.
/// @param window a platform window
/// @differs Windows returns its argument.
/// @example widget
void* hvx_gtk_wine_fixup_window(void* window);
#else
/* Expiries reach the window's handler as HVX_MSG_TIMER; an interval of 40 gives at most about 25 a
   second. */
void STARTTIMER(int32_t handle, int32_t interval_ms, int32_t timer_id);
void STOPTIMER(int32_t handle, int32_t timer_id);
void hvx_gtk_wine_fixup_window(void* window);

/* On Windows these are the system's own functions. */
typedef struct hvx_rect32 { int32_t left, top, right, bottom; } hvx_rect32;
/// Waits `ms` milliseconds without processing window events; an active 2D screen is still serviced (its input pumped) first.
/// @param ms milliseconds; 0 or less: no wait
/// @differs Windows: the system's own `Sleep`.
/// @example 100
void Sleep(int32_t ms);
/// A system size: index 0 the primary monitor's width, 1 its height.
/// @param index 0 width, 1 height
/// @return The size in pixels; 800 and 600 without a display; 0 for any other index.
/// @differs Windows: the system's own call, with all its indexes.
/// @example 0
int32_t GetSystemMetrics(int32_t index);
/// Grows a client rectangle to the window's outer rectangle: left - 8, top - 38, right + 8, bottom + 8 (a right or bottom edge before its left or top edge first becomes that edge).
/// @param rect the rectangle, changed in place
/// @param style window style, ignored
/// @param menu non-zero when the window has a menu, ignored
/// @param ex_style extended style, ignored
/// @return 1; 0 for a null rectangle.
/// @differs Windows: the system's own call.
/// @example hvx_rect32 r = {0, 0, 640, 480};
/// AdjustWindowRectEx(&r, 0, 0, 0);
int32_t AdjustWindowRectEx(hvx_rect32* rect, uint32_t style, int32_t menu,
                           uint32_t ex_style);
#endif
/// Accepted for programs written for both back ends; does nothing.
/// @param window a platform window
/// @example widget
void hvx_gtk_win_fixup_window(void* window);

#ifdef __cplusplus
}
#endif

#endif
