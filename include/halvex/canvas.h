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
hvx_colour(RGB)(int32_t r, int32_t g, int32_t b);

void LINE(int32_t window, int32_t x1, int32_t y1, int32_t x2, int32_t y2, hvx_colour colour);
void CIRCLE(int32_t window, int32_t cx, int32_t cy, int32_t radius, hvx_colour fill,
            hvx_colour outline);
void hvx_rect(int32_t window, int32_t x, int32_t y, int32_t width, int32_t height,
              hvx_colour outline, hvx_colour fill);
void hvx_print_to_window(int32_t window, const char* text);
void MOVE(int32_t window, int32_t x, int32_t y);
void FRONTPEN(int32_t window, hvx_colour colour);
void BACKPEN(int32_t window, hvx_colour colour);
void hvx_setwindowcolor(int32_t window, hvx_colour colour);
void SETLINESTYLE(int32_t window, int32_t style, int32_t width);
void SETFONT(int32_t window, const char* name, int32_t size, int32_t weight,
             int32_t flags, int32_t control_id);
void DRAWMODE(int32_t window, int32_t mode);
hvx_colour GETPIXEL(int32_t window, int32_t x, int32_t y);
void FLOODFILL(int32_t window, int32_t x, int32_t y, hvx_colour colour);
void GetClientSize(int32_t window, int32_t* left, int32_t* top, int32_t* width,
                   int32_t* height);
intptr_t GetHDC(int32_t window);
void hvx_getclientsize(int32_t window, int32_t* left, int32_t* top, int32_t* width,
                       int32_t* height);
int32_t hvx_gethdc(int32_t window);
void hvx_releasehdc(int32_t window);

#ifdef _WIN32
void ReleaseHDC(int32_t window, intptr_t hdc);
#else
void ReleaseHDC(int32_t window);

/* Win32 drawing-context calls that programs may make; on Windows they are
   the system's own. Here they accept their arguments and return 0. */
int32_t DrawEdge(intptr_t hdc, void* rect, uint32_t edge, uint32_t flags);
int32_t SetMapMode(intptr_t hdc, int32_t mode);
intptr_t SelectObject(intptr_t hdc, intptr_t object);
int32_t DeleteDC(intptr_t hdc);
#endif

#ifdef __cplusplus
}
#endif

#endif
