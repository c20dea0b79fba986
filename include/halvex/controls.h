/* Controls on windows: creation, layout, text, colours and fonts. A control
   is found again by the pair (window handle, control id). */
#ifndef HALVEX_CONTROLS_H
#define HALVEX_CONTROLS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Control type codes; each kind has two codes that behave the same. */
enum {
  HVX_CTL_RICHEDIT = 10, HVX_CTL_RICHEDIT2 = 136,
  HVX_CTL_LISTVIEW = 11, HVX_CTL_LISTVIEW2 = 137,
  HVX_CTL_STATUSBAR = 12,
  HVX_CTL_BUTTON = 80, HVX_CTL_BUTTON2 = 128,
  HVX_CTL_EDIT = 81, HVX_CTL_EDIT2 = 129,
  HVX_CTL_STATIC = 82, HVX_CTL_STATIC2 = 130,
  HVX_CTL_COMBOBOX = 84, HVX_CTL_COMBOBOX2 = 132,
  HVX_CTL_CHECKBOX = 85, HVX_CTL_CHECKBOX2 = 133,
  HVX_CTL_RADIO = 86, HVX_CTL_RADIO2 = 134,
  HVX_CTL_SCROLLBAR = 87, HVX_CTL_SCROLLBAR2 = 135,
  HVX_CTL_TAB = 90, HVX_CTL_TAB2 = 144,
  HVX_CTL_VSPLIT = 91, HVX_CTL_VSPLIT2 = 145,
  HVX_CTL_HSPLIT = 92, HVX_CTL_HSPLIT2 = 146,
  HVX_CTL_VBOX = 94, HVX_CTL_VBOX2 = 148
};

/* Style bits. */
#define HVX_ES_MULTILINE 0x4
#define HVX_SS_BITMAP 0xE
#define HVX_LV_TEXTLIST 0x4000
#define HVX_RE_READONLY 0x08000000

/* A background equal to this (or with bit 31 set) stays transparent. */
#define HVX_NO_BACKGROUND 0x01010101u

/* Creation and layout. hvx_control returns id, or 0 when nothing was made. */
/// Creates a control in a window at a pixel rectangle: a push button, edit, static text or image, combo box, check box, radio button (each its own group), scroll bar, list view, rich edit, status bar, tab control, split or box, by type code (`HVX_CTL_...`; other codes make an empty box).
/// @param type control type code, one of `HVX_CTL_...`
/// @param text initial text (an image static: the image file); null counts as ""
/// @param x left edge in the window's content area, negative counts as 0 (edits sit 12 pixels right, an empty small static 40)
/// @param width width in pixels; with height, the size the control keeps
/// @param style Win32 style bits: `HVX_ES_MULTILINE` edit, `HVX_SS_BITMAP` image static, low bits 1/2 centred/right static, `HVX_LV_TEXTLIST` text-form list view, `HVX_RE_READONLY` rich edit
/// @return `id`; also when the 1024-entry control table is full (the control then shows but no call finds it).
/// @bad 0 for a window not open or without a display (with an "ERROR: hvx_control" line).
/// @differs Windows makes native buttons, check boxes, radio buttons, combo boxes, edits (single- and multi-line), rich edits, statics, list views, scroll bars, tab controls and status bars; splits, boxes and other codes are empty statics.
/// @example win, HVX_CTL_BUTTON, "&OK", 10, 10, 80, 26, 0, 10
int32_t hvx_control(int32_t window, int32_t type, const char* text, int32_t x, int32_t y,
                    int32_t width, int32_t height, int32_t style, int32_t id);
/* A widget that is neither placed nor shown (null on Windows). */
/// Makes a control's widget without placing or showing it, registered under the last window opened; `hvx_gtk_pack_child` places it.
/// @param type control type code, one of `HVX_CTL_...`
/// @param text initial text; null counts as ""
/// @param x ignored
/// @param y ignored
/// @param width ignored
/// @param height ignored
/// @param style Win32 style bits, as for `hvx_control`
/// @return The widget.
/// @bad Null without a display.
/// @differs Windows: a rich edit for the rich-edit type (a notebook page), else null.
/// @example void* widget = CreateControl(HVX_CTL_EDIT, "", 0, 0, 0, 0, 0, 20);
void* CreateControl(int32_t type, const char* text, int32_t x, int32_t y, int32_t width,
                    int32_t height, int32_t style, int32_t id);
/// Places an existing widget (from `CreateControl`) in the window's content area at (x, y), sized when width and height are positive, and shows it.
/// @param widget the widget to place
/// @bad Null widget or window not open: nothing.
/// @differs Windows: does nothing.
/// @example win, widget, 10, 40, 200, 24
void hvx_gtk_pack_child(int32_t window, void* widget, int32_t x, int32_t y, int32_t width,
                        int32_t height);
/* Negative x or y hides the control; later non-negative ones show it. */
/// Moves a control, and resizes it when width and height are both positive; negative x or y hides it, later non-negative ones show it again.
/// @param x new left edge; negative hides the control
/// @param y new top edge; negative hides the control
/// @bad Unknown control: nothing.
/// @example win, 10, 50, 200, 24, 10
void setsize(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t id);
/// Enables or greys out a control.
/// @return 1 when done (Windows: the system's answer); 0 for an unknown control.
/// @bad Unknown control: nothing, 0.
/// @example win, 10, 0
int32_t ENABLECONTROL(int32_t window, int32_t id, int32_t enable);
/// Same as `ENABLECONTROL`.
/// @return 1 when done (Windows: the system's answer); 0 for an unknown control.
/// @bad Unknown control: nothing, 0.
/// @example win, 10, 1
int32_t EnableControl(int32_t window, int32_t id, int32_t enable);

/* Text. GetControlText returns a heap copy the caller frees; "" if none.
   Multi-line edits and rich edits give and take lines ending in "\n". */
/// Sets a control's text: edits and text pages get the whole text, buttons their caption (one to three bytes show in Sans Bold 18), labels their text; a text naming a .bmp, .png or .jpg file turns a static into that image. Raises no notification.
/// @return Linux: 0; Windows: 1 for an image, else the system's answer.
/// @bad Unknown control: nothing, 0.
/// @differs Windows turns statics and buttons into images for .bmp files only, without the large short captions.
/// @example win, 10, "Ready"
int32_t hvx_setcontroltext(int32_t window, int32_t id, const char* text);
/// A control's text as a new heap copy the caller frees: an edit's or text page's text, a label's or button's caption.
/// @return The text; "" (also a new copy) for an unknown control or one without text.
/// @example char* text = GetControlText(win, 10);
char* GetControlText(int32_t window, int32_t id);
/// The size of one character of text, the same for every text: 8 by 16.
/// @param text the text, ignored
/// @param width receives 8 (null: not stored)
/// @param height receives 16 (null: not stored)
/// @example int32_t w, h;
/// GetTextSize(win, "Name", &w, &h);
void GetTextSize(int32_t window, const char* text, int32_t* width, int32_t* height);

/* Colours (0x00RRGGBB) and fonts. */
/// Sets a control's text colour and background (the caret's colour too in edits).
/// @bad Unknown control: nothing.
/// @example win, 10, RGB(255, 255, 255), HVX_NO_BACKGROUND
void hvx_setcontrolcolor(int32_t window, int32_t id, uint32_t foreground, uint32_t background);
/// Same as `hvx_setcontrolcolor`.
/// @return The window handle.
/// @example win, 10, RGB(0, 0, 0), RGB(255, 255, 224)
int32_t SETCONTROLCOLOR(int32_t window, int32_t id, uint32_t foreground, uint32_t background);
/// Same as `hvx_setcontrolcolor`.
/// @return The window handle.
/// @example win, 10, RGB(0, 0, 0), RGB(255, 255, 224)
int32_t SetControlColor(int32_t window, int32_t id, uint32_t foreground, uint32_t background);
/* Control id 0 sets the window's own text font; see SETFONT (canvas.h). */
/// Sets a control's font, or with id 0 the font of PRINT to the window; a control keeps the size the program gave it.
/// @param face font face; null or "": "Sans" (Windows: "Times New Roman")
/// @param size size in points; below 1: 11 (Windows: 12)
/// @param weight 600 or more is bold
/// @param flags bit 0: italic
/// @param id control identifier; 0: the window's text font
/// @bad Unknown control: nothing.
/// @differs Windows: id 0 also becomes the font of controls made afterwards.
/// @example win, "Monospace", 10, 400, 0, 10
void hvx_setfont(int32_t window, const char* face, int32_t size, int32_t weight, int32_t flags,
                 int32_t id);

/* Toolkit helpers for programs that build widgets themselves. */
/// Shows a widget and all its children.
/// @bad Null or not a widget: nothing.
/// @differs Windows: does nothing.
/// @example widget
void hvx_gtk_widget_show_all(void* widget);
/// Gives a scrolled window the library's scroll bars: horizontal when needed, vertical always, no overlay.
/// @param widget a scrolled window; anything else is ignored
/// @differs Windows: does nothing.
/// @example widget
void hvx_gtk_configure_scrolled_window(void* widget);
/// Sets a widget's font face and size (normal weight).
/// @param face font face; null or "": "Sans"
/// @param size size in points; 0 or less changes nothing
/// @bad Null widget: nothing.
/// @differs Windows: does nothing.
/// @example widget, "Sans", 12
void hvx_gtk_widget_set_font(void* widget, const char* face, int32_t size);
/// Attaches a pointer to a toolkit object under a key.
/// @param object the object
/// @param key the data key
/// @param value the pointer to attach
/// @return `object`.
/// @bad Null object or key: nothing stored.
/// @differs Windows: stores nothing, returns `object`.
/// @example widget, "hvx-lv-no-hdr", (void*)1
void* hvx_g_object_set_data_ptr(void* object, const char* key, void* value);

#ifdef _WIN32
/* A child window of any class (null: "STATIC") with the stock GUI font;
   non-zero when it was made and registered, 0 (nothing registered) else. */
/// Creates a child window of any Win32 class (child and visible added to the style) with the stock GUI font, and registers it as a control.
/// @param window_class Win32 window class; null: "STATIC"
/// @param style Win32 window style
/// @param ex_style Win32 extended window style
/// @return Non-zero when it was made and registered, 0 (nothing registered) otherwise.
/// @example win, "BUTTON", "Go", 10, 10, 80, 26, 0, 0, 30
int32_t hvx_controlex_win32(int32_t window, const char* window_class, const char* text, int32_t x,
                            int32_t y, int32_t width, int32_t height, uint32_t style,
                            uint32_t ex_style, int32_t id);

#endif

/// @page control-commands
/* Control commands: status bars, list views, text views and edits.
   Operands that may be numbers or addresses are probed before they are read:
   - id: 1 to 65535 and negative values are the id, 0 is -1; any other value
     is the address of an int32 id when those four bytes are readable, else
     its low 32 bits are the id (so an id from 65536 up that happens to be a
     readable address is read through).
   - a text operand is the address of a string variable when it is
     pointer-aligned and its eight bytes are readable and hold a non-null
     user-space address where a whole NUL-terminated string is readable;
     otherwise it is the text, read only up to its NUL, or no text when that
     is unreadable. Where a command takes `value` or `data`, `value` serves
     as the text when it is readable as one, else `data`. (A text of at most
     six bytes followed by zeros that spells such an address is taken for a
     variable.)
   - the status bar's right edges: an int32 array of at most 32 entries,
     read only when all of it is readable.
   Receiving buffers cannot be checked: 255 bytes for command 6 and the size
   operand of command 11 (0 meaning 255, a negative size nothing at all)
   are the contract; nothing is written past them and texts are cut on
   UTF-8 character boundaries. Windows: status bars, rich and multi-line
   edits (offsets and lines of the text with "\n" line ends, texts in the
   system code page), command 9 and the list-view commands (both forms,
   texts in the system code page). */
/// One call for many control operations, chosen by `command` and the kind of the control:
/// - status bars: 0 sets `index` panes from `value`, an int32 array of right edges (-1: to the end); 1 sets pane `index`'s text; 2 re-docks the bar.
/// - list views: 0 clears; 2 deletes item `index`; 3 inserts or sets item `index`'s first column (result `index`); 4 adds column `index` titled by the text (result `index`); 5 sets the cell of column `value` (0..7) to `data`; 6 copies a cell into `data` (255 bytes); 10 sets column `index`'s width to `value` pixels (at least 40; 0 lets it grow again; the columns that grow share what is left of the list's width); 12 selects item `index`; 13 gives the selected item (-1: none); 14 finds the item equal to the text (-1: none); 16 counts the items. An item ">>..." or containing ">>> TODAY" is highlighted.
/// - text views (rich and multi-line edits, text pages): 1 deletes the selection; 11 copies line `index` into `data` (size `value`, 0: 255, negative: nothing written); 12 counts the lines; 15 selects offsets `index` to `value`; 20 gives the line of offset `index`; 187 the offset of line `index`.
/// - single-line edits: 9 limits the text to `index` characters (0 or negative: no limit).
/// @param id the control: 1..65535 or negative, 0 for -1, else the address of an int32 id (rules above)
/// @param command command number (above)
/// @param index item, line, column, pane or count, by command
/// @param value a number, a text or the address of a string variable, an int32 array, or a size, by command
/// @param data text operand, or the buffer that receives a text
/// @return Per command (above); 0 otherwise.
/// @bad Unknown control, a command the kind lacks or an item outside the list: nothing, 0 (or -1 where noted).
/// @differs Windows: status bar commands 0-2 (text from `data` first, then `value`; at most 32 panes), the text-view commands on rich and multi-line edits (texts in the system code page), command 9 and the list-view commands (texts in the system code page).
/// @example CONTROLCMD(win, 20, 4, 0, (intptr_t)"Name", NULL);
/// CONTROLCMD(win, 20, 3, 0, (intptr_t)"Ada", NULL);
/// CONTROLCMD(win, 20, 5, 0, 1, "1815");
intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index, intptr_t value,
                    char* data);
/// Exported for compiled programs; does nothing.
/// @example hvx_controlcmd();
void hvx_controlcmd(void);

/// @page controls
/* Combo boxes, buttons, scroll bars and list selection. Program changes
   raise no notification. */
/// Appends an item to a combo box.
/// @param text the item; null counts as ""
/// @bad Unknown control or not a combo box: nothing.
/// @example win, 30, "Red"
void AddString(int32_t window, int32_t id, const char* text);
/// Makes item `index` the combo box's chosen item, without a notification.
/// @param index 0-based item, -1 for none
/// @bad Unknown control: nothing.
/// @example win, 30, 0
void SetSelected(int32_t window, int32_t id, int32_t index);
/// The combo box's chosen item.
/// @return Its 0-based index; -1 when none.
/// @bad -1 for an unknown control or one that is not a combo box.
/// @example int32_t chosen = GetSelected(win, 30);
int32_t GetSelected(int32_t window, int32_t id);
/// Turns a check box, radio button or toggle button on or off, without a notification.
/// @param state non-zero: on, 0: off
/// @bad Unknown control or not a button: nothing.
/// @differs A radio button starts on; Linux cannot turn one off (each is a group of its own), Windows can.
/// @example win, 40, 1
void SetState(int32_t window, int32_t id, int32_t state);
/// Whether a check box, radio button or toggle button is on.
/// @return 1 when on, else 0.
/// @bad 0 for an unknown control.
/// @example int32_t on = GetState(win, 40);
int32_t GetState(int32_t window, int32_t id);
/* 1 when item index of a list view (tree or text form) is selected. */
/// Whether item `index` of a list view is selected.
/// @return 1 when selected, else 0.
/// @bad 0 for an unknown control or index.
/// @differs Windows: the list box selection of the item.
/// @example int32_t picked = ISSELECTED(win, 20, 2);
int32_t ISSELECTED(int32_t window, int32_t id, int32_t index);
/* Returns a newly allocated empty string. */
/// Gives the control the keyboard focus (an edit's text without selecting it).
/// @return A new heap "" the caller owns.
/// @bad Unknown control: nothing.
/// @example win, 10
char* SETFOCUS(int32_t window, int32_t id);
/// The scroll bar's position.
/// @return The position, truncated to an integer.
/// @bad 0 for an unknown control or one that is not a scroll bar.
/// @differs Windows: 0.
/// @example int32_t pos = GETSCROLLPOS(win, 50);
int32_t GETSCROLLPOS(int32_t window, int32_t id);
/// Same as `GETSCROLLPOS`.
/// @return The position, truncated to an integer.
/// @bad 0 for an unknown control.
/// @differs Windows: 0.
/// @example int32_t pos = GETTHUMBPOS(win, 50);
int32_t GETTHUMBPOS(int32_t window, int32_t id);
/// Moves the scroll bar, without a notification.
/// @param position the new position, within the range
/// @bad Unknown control: nothing.
/// @differs Windows: does nothing.
/// @example win, 50, 25
void SETSCROLLPOS(int32_t window, int32_t id, int32_t position);
/* The range becomes minimum .. max(minimum, maximum). */
/// Sets the scroll bar's range, without a notification.
/// @bad Unknown control: nothing.
/// @differs Windows: does nothing.
/// @example win, 50, 0, 200
void SETSCROLLRANGE(int32_t window, int32_t id, int32_t minimum, int32_t maximum);
/// Reads the scroll bar's range through the non-null pointers.
/// @param minimum receives the lower bound
/// @param maximum receives the upper bound
/// @bad Unknown control: 0 and 0.
/// @differs Windows: 0 and 0.
/// @example int32_t lo, hi;
/// GETSCROLLRANGE(win, 50, &lo, &hi);
void GETSCROLLRANGE(int32_t window, int32_t id, int32_t* minimum, int32_t* maximum);

/// @page control-commands
/* Text-view messages 11, 1025, 1051, 1093, 1211, 1230, 1245 and 1246. With
   id 0, target is a handle-table index, else a window handle. */
/// SendMessage for text views: 11 redraw when `wparam` is non-zero, 1025 select offsets `wparam`..`lparam`, 1051 accepted, 1093 set the event mask to `lparam` (when `wparam` is non-zero, else 0; returns the old mask), 1211 offset of line `wparam`, 1230 first line, 1245 and 1246 vertical scroll position.
/// @param target a window handle (id non-zero), else a handle-table index from `hvx_hwnd_register`
/// @param message message number (above)
/// @param wparam first operand
/// @param lparam second operand
/// @param id control identifier, or 0 when `target` is a handle-table index
/// @return Per message; 0 otherwise.
/// @bad 0 for an unknown target or a control without a text view.
/// @differs Windows: 0.
/// @example intptr_t start = hvx_gtk_sendmessage(win, 1211, 3, 0, 10);
intptr_t hvx_gtk_sendmessage(intptr_t target, int32_t message, intptr_t wparam, intptr_t lparam,
                             int32_t id);

/// @page notebooks
/* Notebooks of text pages, by widget handle (GetControlWidget); null and
   wrong-typed widgets are ignored. Pages of notebook 200 answer to their
   identifiers as control ids. Windows: the same over a native tab control,
   whose pages are multi-line edits. */
typedef void (*hvx_page_tab_callback)(void* button, void* user_data);
/// Gives a notebook page an identifier; in the notebook of control id 200 that identifier reaches the page like a control id.
/// @param identifier the page's identifier
/// @example page, 301
void hvx_gtk_set_pgident(void* page, int32_t identifier);
/* Gives a page its tab (title and an "X" button calling callback); a page
   not yet in any container joins the notebook as its last page. */
/// Gives a page its tab: the title and an "X" button calling `callback(button, user_data)`; a page not yet in a container joins the notebook as its last page.
/// @param callback called when the "X" is clicked, or null
/// @param user_data handed to the callback
/// @example book, page, "notes.txt", on_close_tab, NULL
void hvx_gtk_notebook_set_page_tab(void* notebook, void* page, const char* title,
                                   hvx_page_tab_callback callback, void* user_data);
/// Makes page `index` current and puts the keyboard focus in its text.
/// @bad An index outside the pages: nothing.
/// @example book, 0
void hvx_notebook_focus_page(void* notebook, int32_t index);
/* The page text, cut at 63999 bytes, in a buffer the next call overwrites. */
/// The whole text of a page, cut at 63999 bytes, in a buffer the next call overwrites.
/// @return The text; "" for a page without text.
/// @example const char* text = GetTextFromNotebookPage(page);
const char* GetTextFromNotebookPage(void* page);
/// Replaces a page's text without marking it modified, and focuses it.
/// @param text the new text; null empties the page
/// @param length any positive value loads the whole NUL-terminated text; 0 or less empties the page
/// @return 0.
/// @example page, text, (int32_t)strlen(text)
int32_t LoadTextIntoPageWidget(void* page, const char* text, int32_t length);
/// Whether the page's text was modified since it was loaded or marked clean.
/// @return 1 when modified, else 0.
/// @example int32_t changed = IsPageDirty(page);
int32_t IsPageDirty(void* page);
/// Marks a page modified (flag non-zero) or clean.
/// @example page, 0
void SetPageDirty(void* page, int32_t flag);
/* Watches a text buffer (or the text view of a widget) for the page's
   modified flag. */
/// Starts watching a text buffer: any change outside a load marks the page modified.
/// @param buffer a GtkTextBuffer, or a widget holding a text view
/// @bad Null buffer or page: nothing.
/// @example buffer, page
void ConnectBufferModified(void* buffer, void* page);
/// Stops the watch `ConnectBufferModified` started.
/// @example page
void DisconnectBufferModified(void* page);
/// Shows (flag non-zero) or hides the notebook's tabs.
/// @example book, 1
void hvx_notebook_set_show_tabs(void* notebook, int32_t flag);
/// Shows (flag non-zero) or hides the notebook's border.
/// @example book, 0
void hvx_notebook_set_show_border(void* notebook, int32_t flag);
/// Lets the tabs scroll (flag non-zero) when they do not fit.
/// @example book, 1
void hvx_notebook_set_scrollable(void* notebook, int32_t flag);
/* 0 left, 1 right, 2 top, 3 bottom; other values change nothing. */
/// Puts the tabs at an edge of the notebook.
/// @param position 0 left, 1 right, 2 top, 3 bottom
/// @example book, 2
void hvx_notebook_set_tab_pos(void* notebook, int32_t position);
/// Accepted for diagnostics; has no visible effect.
/// @example book
void hvx_debug_notebook(void* notebook);

#ifdef __cplusplus
}
#endif

#endif
