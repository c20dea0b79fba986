/* Dialogs, message boxes and the common requests. */
#ifndef HALVEX_DIALOGS_H
#define HALVEX_DIALOGS_H

#include <halvex/canvas.h>
#include <halvex/program.h>

#ifdef __cplusplus
extern "C" {
#endif

/// Creates a hidden dialog: a window laid out in pixels like a dialog template, for controls made with `hvx_control`; show it with `SHOWDIALOG` or `hvx_domodal`.
/// @param parent ignored
/// @param x left edge on the screen in pixels
/// @param y top edge on the screen in pixels
/// @param width template width in pixels; with height, the content area's size and the dialog's minimum
/// @param height template height in pixels
/// @param style Win32 style bits, as for `hvx_openwindow`
/// @param reserved ignored
/// @param handler the dialog's handler; it gets message 272 each time the dialog is shown
/// @return The dialog's window handle.
/// @bad 0 as `hvx_openwindow` fails.
/// @differs Windows makes an ordinary window, hidden, without template sizing.
/// @example int32_t dlg = hvx_createdialog(win, 100, 100, 300, 200, 0, 0, "Find", on_find);
int32_t hvx_createdialog(int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height,
                         uint32_t style, int32_t reserved, const char* title, hvx_handler handler);
/// Shows a dialog without blocking: sized to its template, first text field focused (Tab moves in reading order), then message 272 to its handler.
/// @return A new heap "" the caller owns, also for an unknown dialog.
/// @bad Unknown dialog: nothing shown.
/// @example dlg
char* SHOWDIALOG(int32_t dialog);
/* Runs the dialog modally; 2 when it was closed without a result. */
/// Shows a dialog and processes events (other windows' too) until it is closed.
/// @return The result given to `hvx_closedialog`, or 2 when the dialog was closed without one.
/// @bad 0 for an unknown dialog.
/// @example int32_t answer = hvx_domodal(dlg);
int32_t hvx_domodal(int32_t dialog);
/// Ends a dialog: the result becomes `hvx_domodal`'s answer, and the dialog is closed.
/// @param result what `hvx_domodal` returns
/// @return What `hvx_closewindow` returns.
/// @bad Unknown dialog: nothing.
/// @example dlg, 1
int32_t hvx_closedialog(int32_t dialog, int32_t result);
/// Centres a window on the screen (a 3D screen's window too).
/// @bad Window not open: nothing.
/// @example win
void hvx_centerwindow(int32_t window);
/// Same as `hvx_centerwindow`.
/// @bad Window not open: nothing.
/// @example win
void CenterWindow(int32_t window);

/* The system's headers make MessageBox a macro; these are the entry points. */
#undef MessageBox
/// Shows the text in a message box with an OK button, owned by the window (0: the main window). Outside a handler (start-up code) it prints "caption: text" on standard error instead.
/// @param text the message; null counts as ""
/// @param caption the box's title, or null
/// @return 0.
/// @differs Windows always shows the system's message box and returns its answer (1 for OK).
/// @example 0, "File saved.", "Jotter"
int32_t MessageBox(int32_t window, const char* text, const char* caption);
/// Same as `MessageBox`.
/// @param text the message; null counts as ""
/// @param caption the box's title, or null
/// @return 0.
/// @differs Windows: the system's message box and its answer (1 for OK).
/// @example 0, "File saved.", "Jotter"
int32_t messagebox(int32_t window, const char* text, const char* caption);
/// The MESSAGEBOX statement: a message box with an information icon; outside a handler, or without a display, it prints the text on standard error instead.
/// @param text the message; null counts as ""
/// @param caption the box's title; null or "": none (Windows: "Message")
/// @return 1.
/// @differs Windows: the system's message box without an owner, and its answer.
/// @example win, "Game over", "KORVALIX"
int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption);

/// The colour chooser, starting from `colour`.
/// @param colour the colour shown first, 0x00RRGGBB
/// @return The chosen colour 0x00RRGGBB; after a cancel `colour` with its top byte cleared.
/// @differs Windows keeps 16 custom colours between calls.
/// @example hvx_colour chosen = COLORREQUEST(win, RGB(255, 0, 0));
hvx_colour COLORREQUEST(int32_t window, hvx_colour colour);
/* Results live in buffers the next call of the same kind overwrites:
 * 4096 bytes for the path, 256 for the font. */
/// The file chooser, to open (open non-zero) or to save a file, starting in `folder` (or the program's folder).
/// @param title the dialog's title; null: "Open File" or "Save File"
/// @param open non-zero: a file to open, 0: a file to save
/// @param filter pairs of name and patterns, "Text files|*.txt;*.md|All files|*.*||"; null or "": none
/// @param folder the starting folder; null or "": the program's folder
/// @return The chosen path (at most 4095 bytes) in a buffer the next call overwrites; "" after a cancel.
/// @differs Windows: "" without a dialog.
/// @example const char* path = filerequest("Open", win, 1, "Text|*.txt||", 0, 0, NULL);
const char* filerequest(const char* title, int32_t window, int32_t open, const char* filter,
                        int32_t unused1, int32_t unused2, const char* folder);
/// The font chooser, starting from *size points (when positive); writes the chosen font's size, weight and style through the non-null pointers.
/// @param size in: the starting size in points; out: the chosen size
/// @param weight receives the weight (400 normal, 700 bold)
/// @param italic receives 1 for italic, else 0
/// @param extra receives 0
/// @return The chosen font's description ("Sans Bold 14") in a buffer the next call overwrites; "" after a cancel.
/// @differs Windows: no dialog; writes 11, 400, 0, 0 and returns "Sans".
/// @example int32_t size = 12, weight, italic, extra;
/// const char* font = FONTREQUEST(win, &size, &weight, &italic, &extra);
const char* FONTREQUEST(int32_t window, int32_t* size, int32_t* weight, int32_t* italic,
                        int32_t* extra);
/// Asks "Save changes?" with the buttons Save, Don't Save and Cancel.
/// @param text the question; null: "Save changes before closing?"
/// @return 1 Save, 0 Don't Save, -1 Cancel (or the toolkit's negative answer when the box is closed otherwise).
/// @bad -1 when the question cannot be shown.
/// @differs Windows: -1 without a question.
/// @example int32_t answer = hvx_confirm_save_changes(win, NULL);
int32_t hvx_confirm_save_changes(int32_t window, const char* text);

#ifdef __cplusplus
}
#endif

#endif
