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
int32_t hvx_control(int32_t window, int32_t type, const char* text, int32_t x, int32_t y,
                    int32_t width, int32_t height, int32_t style, int32_t id);
/* A widget that is neither placed nor shown (null on Windows). */
void* CreateControl(int32_t type, const char* text, int32_t x, int32_t y, int32_t width,
                    int32_t height, int32_t style, int32_t id);
void hvx_gtk_pack_child(int32_t window, void* widget, int32_t x, int32_t y, int32_t width,
                        int32_t height);
/* Negative x or y hides the control; later non-negative ones show it. */
void setsize(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height, int32_t id);
int32_t ENABLECONTROL(int32_t window, int32_t id, int32_t enable);
int32_t EnableControl(int32_t window, int32_t id, int32_t enable);

/* Text. GetControlText returns a heap copy the caller frees; "" if none.
   Multi-line edits and rich edits give and take lines ending in "\n". */
int32_t hvx_setcontroltext(int32_t window, int32_t id, const char* text);
char* GetControlText(int32_t window, int32_t id);
void GetTextSize(int32_t window, const char* text, int32_t* width, int32_t* height);

/* Colours (0x00RRGGBB) and fonts. */
void hvx_setcontrolcolor(int32_t window, int32_t id, uint32_t foreground, uint32_t background);
int32_t SETCONTROLCOLOR(int32_t window, int32_t id, uint32_t foreground, uint32_t background);
int32_t SetControlColor(int32_t window, int32_t id, uint32_t foreground, uint32_t background);
/* Control id 0 sets the window's own text font; see SETFONT (canvas.h). */
void hvx_setfont(int32_t window, const char* face, int32_t size, int32_t weight, int32_t flags,
                 int32_t id);

/* Toolkit helpers for programs that build widgets themselves. */
void hvx_gtk_widget_show_all(void* widget);
void hvx_gtk_configure_scrolled_window(void* widget);
void hvx_gtk_widget_set_font(void* widget, const char* face, int32_t size);
void* hvx_g_object_set_data_ptr(void* object, const char* key, void* value);

#ifdef _WIN32
/* A child window of any class (null: "STATIC") with the stock GUI font;
   non-zero when it was made and registered, 0 (nothing registered) else. */
int32_t hvx_controlex_win32(int32_t window, const char* window_class, const char* text, int32_t x,
                            int32_t y, int32_t width, int32_t height, uint32_t style,
                            uint32_t ex_style, int32_t id);

#endif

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
   system code page) and command 9; no list views. */
intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index, intptr_t value,
                    char* data);
void hvx_controlcmd(void);

/* Combo boxes, buttons, scroll bars and list selection. Program changes
   raise no notification. Windows: neutral answers (ISSELECTED reads a list
   box's selection, SETFOCUS focuses). */
void AddString(int32_t window, int32_t id, const char* text);
void SetSelected(int32_t window, int32_t id, int32_t index);
int32_t GetSelected(int32_t window, int32_t id);
void SetState(int32_t window, int32_t id, int32_t state);
int32_t GetState(int32_t window, int32_t id);
/* 1 when item index of a list view (tree or text form) is selected. */
int32_t ISSELECTED(int32_t window, int32_t id, int32_t index);
/* Returns a newly allocated empty string. */
char* SETFOCUS(int32_t window, int32_t id);
int32_t GETSCROLLPOS(int32_t window, int32_t id);
int32_t GETTHUMBPOS(int32_t window, int32_t id);
void SETSCROLLPOS(int32_t window, int32_t id, int32_t position);
/* The range becomes minimum .. max(minimum, maximum). */
void SETSCROLLRANGE(int32_t window, int32_t id, int32_t minimum, int32_t maximum);
void GETSCROLLRANGE(int32_t window, int32_t id, int32_t* minimum, int32_t* maximum);

/* Text-view messages 11, 1025, 1051, 1093, 1211, 1230, 1245 and 1246. With
   id 0, target is a handle-table index, else a window handle. */
intptr_t hvx_gtk_sendmessage(intptr_t target, int32_t message, intptr_t wparam, intptr_t lparam,
                             int32_t id);

/* Notebooks of text pages, by widget handle (GetControlWidget); null and
   wrong-typed widgets are ignored. Pages of notebook 200 answer to their
   identifiers as control ids. Windows: neutral answers. */
typedef void (*hvx_page_tab_callback)(void* button, void* user_data);
void hvx_gtk_set_pgident(void* page, int32_t identifier);
/* Gives a page its tab (title and an "X" button calling callback); a page
   not yet in any container joins the notebook as its last page. */
void hvx_gtk_notebook_set_page_tab(void* notebook, void* page, const char* title,
                                   hvx_page_tab_callback callback, void* user_data);
void hvx_notebook_focus_page(void* notebook, int32_t index);
/* The page text, cut at 63999 bytes, in a buffer the next call overwrites. */
const char* GetTextFromNotebookPage(void* page);
int32_t LoadTextIntoPageWidget(void* page, const char* text, int32_t length);
int32_t IsPageDirty(void* page);
void SetPageDirty(void* page, int32_t flag);
/* Watches a text buffer (or the text view of a widget) for the page's
   modified flag. */
void ConnectBufferModified(void* buffer, void* page);
void DisconnectBufferModified(void* page);
void hvx_notebook_set_show_tabs(void* notebook, int32_t flag);
void hvx_notebook_set_show_border(void* notebook, int32_t flag);
void hvx_notebook_set_scrollable(void* notebook, int32_t flag);
/* 0 left, 1 right, 2 top, 3 bottom; other values change nothing. */
void hvx_notebook_set_tab_pos(void* notebook, int32_t position);
void hvx_debug_notebook(void* notebook);

#ifdef __cplusplus
}
#endif

#endif
