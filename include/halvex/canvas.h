/* Drawing on windows and the colour value. */
#ifndef HALVEX_CANVAS_H
#define HALVEX_CANVAS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* 0x00RRGGBB; bit 24 set makes the low byte a palette index. */
typedef uint32_t hvx_colour;

/* The parentheses keep <windows.h>'s RGB macro from replacing the name. */
/// Packs a colour value 0x00RRGGBB, each channel clamped to 0..255.
/// @param r red, 0..255 (clamped)
/// @param g green, 0..255 (clamped)
/// @param b blue, 0..255 (clamped)
/// @return The colour value; RGB(300, -5, 128) is 0xFF0080.
/// @example 255, 128, 0
hvx_colour(RGB)(int32_t r, int32_t g, int32_t b);

/// Draws a line from (x1, y1) to (x2, y2) in the window's pen width (`SETLINESTYLE`). Drawings persist until painted over.
/// @bad Window not open: nothing.
/// @differs Windows does not draw the end point itself.
/// @example win, 10, 10, 200, 100, RGB(255, 0, 0)
void LINE(int32_t window, int32_t x1, int32_t y1, int32_t x2, int32_t y2, hvx_colour colour);
/// Draws a filled circle of `radius` around (cx, cy) with a one-pixel outline. While a 2D screen is open it goes to the screen's frame instead (at most 512 a frame).
/// @bad Window not open: nothing. Negative radius: Windows draws nothing; on a 2D screen it counts as 0.
/// @example win, 100, 100, 30, RGB(255, 255, 0), RGB(0, 0, 0)
void CIRCLE(int32_t window, int32_t cx, int32_t cy, int32_t radius, hvx_colour fill,
            hvx_colour outline);
/// The RECT statement: fills the rectangle with `fill`, then outlines it with `outline` in the pen width; -1 for either leaves that part out.
/// @param outline outline colour 0x00RRGGBB, -1 for none
/// @param fill fill colour 0x00RRGGBB, -1 for none
/// @bad Window not open: nothing.
/// @differs Windows draws nothing for a width or height of 0 or less; Linux still strokes the outline.
/// @example win, 10, 10, 100, 50, RGB(0, 0, 0), RGB(0, 128, 255)
void hvx_rect(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height,
              hvx_colour outline, hvx_colour fill);
/// PRINT to a window: draws the text with its top-left corner at the text cursor (`MOVE`) in the text colour (`FRONTPEN`, default 0x007800) and the canvas font (`SETFONT`, default "Sans 14"); the cursor does not move.
/// @bad Null text or window not open: nothing.
/// @differs Windows draws with a transparent background in the window's font, or the system font before any `SETFONT`.
/// @example win, "Score: 100"
void hvx_print_to_window(int32_t window, const char* text);
/// Sets the window's text cursor, where the next PRINT to the window draws.
/// @bad Window not open: nothing.
/// @example win, 10, 20
void MOVE(int32_t window, int32_t x, int32_t y);
/// Sets the window's text colour for PRINT to the window.
/// @bad Window not open: nothing.
/// @example win, RGB(255, 255, 255)
void FRONTPEN(int32_t window, hvx_colour colour);
/// Same as `hvx_setwindowcolor`.
/// @bad Window not open: nothing.
/// @example win, RGB(0, 0, 64)
void BACKPEN(int32_t window, hvx_colour colour);
/// Sets the window's background colour and paints the whole drawing with it: every earlier drawing is erased.
/// @bad Window not open: nothing.
/// @differs Linux also gives the window's container widgets that background; palette colours are not resolved here.
/// @example win, RGB(12, 18, 40)
void hvx_setwindowcolor(int32_t window, hvx_colour colour);
/// Sets the pen width of lines and rectangle outlines.
/// @param style line style, ignored
/// @param width pen width in pixels; below 1 counts as 1
/// @bad Window not open: nothing.
/// @example win, 0, 3
void SETLINESTYLE(int32_t window, int32_t style, int32_t width);
/// Sets the font of PRINT to the window (control id 0) or of a control's text.
/// @param name font face; null or "": "Sans" (Windows: "Times New Roman")
/// @param size size in points; below 1: 11 (Windows: 12)
/// @param weight 600 or more is bold
/// @param flags bit 0: italic
/// @bad Window not open: nothing.
/// @differs Windows sets a control's font through `hvx_setfont` only; here a non-zero control id changes nothing on Windows.
/// @example win, "Sans", 16, 700, 0, 0
void SETFONT(int32_t window, const char* name, int32_t size, int32_t weight,
             int32_t flags, int32_t control_id);
/// Accepted for programs that set a drawing mode; has no effect.
/// @param mode drawing mode, ignored
/// @example win, 1
void DRAWMODE(int32_t window, int32_t mode);
/// The colour of a pixel of the window's drawing.
/// @return 0x00RRGGBB of the pixel.
/// @bad 0 for a window not open, a negative coordinate or a point outside the drawing.
/// @example hvx_colour c = GETPIXEL(win, 10, 10);
hvx_colour GETPIXEL(int32_t window, int32_t x, int32_t y);
/// Fills the 4-connected region of the seed pixel's colour with `colour`.
/// @param colour fill colour 0x00RRGGBB (no palette lookup on Linux)
/// @bad Window not open, seed outside the drawing, or a seed already of that colour: nothing filled.
/// @example win, 50, 50, RGB(0, 255, 0)
void FLOODFILL(int32_t window, int32_t x, int32_t y, hvx_colour colour);
/// The window's client area: left and top 0, width and height of its drawing area. Any output may be null.
/// @param left receives the left edge
/// @param top receives the top edge
/// @param width receives the width in pixels
/// @param height receives the height in pixels
/// @bad Window not open: 0, 0, 640, 480.
/// @differs Linux reports the requested size (else 400 x 300) until the drawing area is laid out.
/// @example int32_t l, t, w, h;
/// GetClientSize(win, &l, &t, &w, &h);
void GetClientSize(int32_t window, int32_t* left, int32_t* top, int32_t* width,
                   int32_t* height);
/// The window's drawing context for the Win32-style drawing calls.
/// @return Linux: the window handle itself (it doubles as the context); Windows: a device context of the client area. 0 for a window not open.
/// @example intptr_t hdc = GetHDC(win);
intptr_t GetHDC(int32_t window);
/// Placeholder of the client size: writes 0, 0, 640, 480.
/// @param left receives 0
/// @param top receives 0
/// @param width receives 640
/// @param height receives 480
/// @example int32_t l, t, w, h;
/// hvx_getclientsize(win, &l, &t, &w, &h);
void hvx_getclientsize(int32_t window, int32_t* left, int32_t* top, int32_t* width,
                       int32_t* height);
/// Placeholder of `GetHDC`.
/// @return 0.
/// @example int32_t hdc = hvx_gethdc(win);
int32_t hvx_gethdc(int32_t window);
/// Placeholder of `ReleaseHDC`; does nothing.
/// @example win
void hvx_releasehdc(int32_t window);

#ifdef _WIN32
/// Ends drawing through a drawing context. Linux: repaints the window and processes pending events (handlers may run).
/// @param hdc the context from `GetHDC` (Windows)
/// @bad Window not open: nothing.
/// @differs Windows releases the device context when both arguments are given; it takes the context as second argument.
/// @example ReleaseHDC(win); /* Windows: ReleaseHDC(win, hdc); */
void ReleaseHDC(int32_t window, intptr_t hdc);
#else
void ReleaseHDC(int32_t window);

/* Win32 drawing-context calls that programs may make; on Windows they are
   the system's own. Here they accept their arguments and return 0. */
/// Accepted so that Win32 drawing code builds; draws nothing.
/// @param hdc drawing context, ignored
/// @param rect rectangle, ignored
/// @param edge edge kind, ignored
/// @param flags flags, ignored
/// @return 0.
/// @differs Windows: the system's own call.
/// @example hdc, NULL, 0, 0
int32_t DrawEdge(intptr_t hdc, void* rect, uint32_t edge, uint32_t flags);
/// Accepted so that Win32 drawing code builds; does nothing.
/// @param hdc drawing context, ignored
/// @param mode mapping mode, ignored
/// @return 0.
/// @differs Windows: the system's own call.
/// @example hdc, 1
int32_t SetMapMode(intptr_t hdc, int32_t mode);
/// Accepted so that Win32 drawing code builds; does nothing.
/// @param hdc drawing context, ignored
/// @param object GDI object, ignored
/// @return 0.
/// @differs Windows: the system's own call.
/// @example hdc, 0
intptr_t SelectObject(intptr_t hdc, intptr_t object);
/// Accepted so that Win32 drawing code builds; does nothing.
/// @param hdc drawing context, ignored
/// @return 0.
/// @differs Windows: the system's own call.
/// @example hdc
int32_t DeleteDC(intptr_t hdc);
#endif

#ifdef __cplusplus
}
#endif

#endif
