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

/* Text. GetControlText returns a heap copy the caller frees; "" if none. */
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

/* The status-bar and edit commands; an id above 65535 that points at
   readable memory is read through, any other value is the id itself. */
intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index, intptr_t value,
                    char* data);
int32_t ISSELECTED(int32_t window, int32_t id, int32_t index);
char* SETFOCUS(int32_t window, int32_t id);
void GETSCROLLRANGE(int32_t window, int32_t id, int32_t* minimum, int32_t* maximum);
int32_t GetState(int32_t window, int32_t id);
int32_t GetSelected(int32_t window, int32_t id);
#endif

#ifdef __cplusplus
}
#endif

#endif
