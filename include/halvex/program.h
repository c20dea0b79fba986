/* Program model: start-up, handler messages, system variables and the
   window, control and handle tables. */
#ifndef HALVEX_PROGRAM_H
#define HALVEX_PROGRAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A handler subroutine of the program; its result is ignored. */
typedef int (*hvx_handler)(void);

/* Message numbers a handler can observe with hvx_get_message(). */
enum {
  HVX_MSG_CREATE = 0,
  HVX_MSG_SIZE = 5,
  HVX_MSG_CLOSE = 16,
  HVX_MSG_KEYDOWN = 256,
  HVX_MSG_CHAR = 258,
  HVX_MSG_INITDIALOG = 272,
  HVX_MSG_COMMAND = 273,
  HVX_MSG_TIMER = 275,
  HVX_MSG_HSCROLL = 276,
  HVX_MSG_MENUPICK = 32771
};

/* System variables, read and written directly by compiled programs. */
/// Timer identifier during message 275; virtual-key code during message 256.
/// @example if (hvx_get_message() == HVX_MSG_TIMER && CODE == 1) { /* tick */ }
extern int32_t CODE;
/// Identifier of the control that sent message 273 or 276.
/// @example if (hvx_get_message() == HVX_MSG_COMMAND && CONTROLID == 10) { /* button 10 */ }
extern int32_t CONTROLID;
/// Notification code of message 273 (Win32: the high word of the command's first parameter; 0 for a button click).
/// @example int32_t what = NOTIFYCODE;
extern int32_t NOTIFYCODE;
/// New scroll position for message 276, truncated toward zero.
/// @differs Message 276 comes from the GTK back end only.
/// @example int32_t position = QUAL;
extern int32_t QUAL;
/// Last pointer x in client coordinates of the 2D screen.
/// @example int32_t px = MOUSEX;
extern int32_t MOUSEX;
/// Last pointer y in client coordinates of the 2D screen.
/// @example int32_t py = MOUSEY;
extern int32_t MOUSEY;
/// Buffer identifier of the current 2D screen's front buffer.
/// @example ELLIPSE(FrontBuffer, 10, 10, 40, 40, RGB(0, 0, 0), RGB(255, 255, 0));
extern int32_t FrontBuffer;
/// Buffer identifier of the current 2D screen's back buffer.
/// @example ELLIPSE(BackBuffer, 10, 10, 40, 40, RGB(0, 0, 0), RGB(255, 255, 0));
extern int32_t BackBuffer;
/// Buffer identifier of the current 2D screen's sprite buffer.
/// @example int32_t buffer = SpriteBuffer;
extern int32_t SpriteBuffer;
/// Exported for programs; the library never writes it (a menu pick's item is read with `hvx_get_menunum`).
/// @example int32_t item = MENUNUM; /* always 0 */
extern int32_t MENUNUM;
/// Exported for programs; the library never writes it.
/// @example int32_t seen = CLASS; /* always 0 */
extern int32_t CLASS;
/// Exported for programs (pointer-sized); the library never writes it.
/// @example intptr_t seen = HITWINDOW; /* always 0 */
extern intptr_t HITWINDOW;

/// Start-up, called first by the program's `main`: on Linux it removes desktop menu-proxy settings from the environment and initialises GTK, silently leaving it uninitialised when there is no display (the first `hvx_openwindow` then reports it).
/// @param argc the program's argument count
/// @param argv the program's arguments
/// @bad Never fails loudly; without a display the toolkit stays uninitialised.
/// @differs Windows: registers the console's exit hook and nothing else.
/// @example argc, argv
void hvx_init(int argc, char** argv);
/// The number of the message being delivered to a handler: 0 create, 5 size, 16 close, 256 key down, 258 character, 272 dialog start, 273 command, 275 timer, 276 scroll, 32771 menu pick (`HVX_MSG_...`).
/// @return The message number during a handler call; 0 outside event delivery.
/// @differs 5 occurs on Windows only; 256, 258 and 276 on Linux only.
/// @example int32_t message = hvx_get_message();
int32_t hvx_get_message(void);
/// The identifier of the menu item of the last menu pick (message 32771); kept after the call.
/// @return The item's identifier; 0 before any pick.
/// @example int32_t item = hvx_get_menunum();
int32_t hvx_get_menunum(void);
/// Remembers where the program keeps its window variable: the next `hvx_openwindow` stores the new handle there before the window's create call (message 0), then forgets the address.
/// @param target address of the program's window variable
/// @return Nothing useful on Linux; Windows returns `target`.
/// @bad A failed `hvx_openwindow` keeps the address for the next one; null stores nothing.
/// @example &win
int32_t* hvx_set_openwindow_assign_ptr(int32_t* target);
/// Stores `handle` through the address remembered by `hvx_set_openwindow_assign_ptr` and forgets it; `hvx_openwindow` calls it before the create call.
/// @param handle the new window's handle
/// @return The address used, or null when none was remembered.
/// @differs The Linux build does the same step inside `hvx_openwindow`.
/// @example win
int32_t* hvx_commit_openwindow_assign(int32_t handle);
/// Calls a handler as a guarded call: not while another guarded call runs.
/// @param handler the handler to call
/// @return The handler's result, or 0 without a call when it is null or a guarded call is running.
/// @bad Null handler: 0, nothing called.
/// @example on_event
int32_t hvx_invoke_user_handler(hvx_handler handler);
/// Writes "hvx: <text>" and a line feed to standard error when `HVX_TRACE` is set, not empty and not "0"; else nothing.
/// @bad Null text traces "".
/// @example "handler enter"
void hvx_trace(const char* text);

/* Window, control and handle tables. */
/// The platform window (GtkWindow or HWND) of an open window.
/// @param handle window handle
/// @return The platform window; null for a closed or unknown handle.
/// @example win
void* hvx_lookup_window_platform(int32_t handle);
/// Whether a window is closed: the first window record with that handle decides.
/// @param handle window handle
/// @return 1 for a closed window or handle 0, 0 for an open one; an unknown handle gives 1 when it was the main window or no window is open, else 0.
/// @differs Linux forgets the main window handle once the main window is destroyed; Windows keeps it, so the old handle answers 1 there.
/// @example win
int32_t hvx_window_closed(int32_t handle);
/// Adds a control to the control table (1024 entries), found again by (window, id).
/// @param platform the control's widget (GTK) or child window (Win32)
/// @return Windows: the new record; Linux: nothing useful.
/// @bad Table full: nothing stored, no message.
/// @example win, 10, widget
void* hvx_register_control(int32_t window, int32_t id, void* platform);
/// The widget (GTK) or child window (Win32) of a control, the first registered with this pair.
/// @return The widget; null when no control has this pair.
/// @example win, 10
void* hvx_lookup_control_widget(int32_t window, int32_t id);
/// Same as `hvx_lookup_control_widget`: the widget of a control, as notebook and toolkit helpers take it.
/// @return The widget; null when no control has this pair.
/// @example win, 10
void* GetControlWidget(int32_t window, int32_t id);
/// Whether a control with this (window, id) pair was made.
/// @return 1 if it exists, else 0.
/// @example win, 10
int32_t CONTROLEXISTS(int32_t window, int32_t id);
/// Gives a toolkit object a small stable number (1..4095) for programs that expect Win32-style handles; the same object always gets the same number.
/// @param object the toolkit object
/// @return Its number; 0 for null or when all 4095 numbers are taken.
/// @example widget
int32_t hvx_hwnd_register(void* object);
/// The object behind a number from `hvx_hwnd_register`.
/// @param index number from `hvx_hwnd_register`, 1..4095
/// @return The object; null outside 1..4095 or for a number never issued.
/// @example 1
void* hvx_hwnd_resolve(int32_t index);

#ifdef __cplusplus
}
#endif

#endif
