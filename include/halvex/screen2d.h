/* 2D screens: frames of rectangles, circles, sprites and overlay text shown by
   FLIP, the palette, sprites and map tiles, the pixel buffer and the screen's
   keys. */
#ifndef HALVEX_SCREEN2D_H
#define HALVEX_SCREEN2D_H

#include <stdint.h>

#include <halvex/canvas.h>
#include <halvex/program.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct hvx_sprite hvx_sprite;
typedef struct hvx_map_sheet hvx_map_sheet;

/* The screen and its frames. */
int32_t CREATESCREEN(int32_t width, int32_t height, int32_t depth, hvx_handler handler);
int32_t ATTACHSCREEN(int32_t window, int32_t width, int32_t height);
int32_t CLOSESCREEN(void);
void FILLSCREEN(hvx_colour colour);
int32_t FLIP(int32_t no_wait);
int32_t WriteText(int32_t x, int32_t y, const char* text);
void DrawRect(double x, double y, double width, double height, hvx_colour colour);
void DrawFilledRect(double x, double y, double width, double height, hvx_colour colour);
void ELLIPSE(int32_t buffer, int32_t x, int32_t y, int32_t width, int32_t height,
             hvx_colour outline, hvx_colour fill);
int32_t hvx_2d_screen_width(void);
int32_t hvx_2d_screen_height(void);
void GETSCREENSIZE(int32_t* width, int32_t* height);

/* The palette. */
/* The parentheses keep <windows.h>'s PALETTEINDEX macro from replacing the name. */
hvx_colour(PALETTEINDEX)(int32_t index);
void SETPALETTECOLOR(int32_t index, hvx_colour colour);
void FADEPALETTE(hvx_colour target, int32_t steps);

/* The screen's keys (GETKEYSTATE(1) and HVX_2D_BTN1 read its clicks). */
const char* GETKEY(void);
void WAITKEY(int32_t interval_ms);

/* Sprites. */
hvx_sprite* LoadSprite(const char* path, int32_t frame_width, int32_t frame_height,
                       int32_t frame_count);
hvx_sprite* CreateSprite(int32_t frame_width, int32_t frame_height, int32_t frame_count);
void FreeSprite(hvx_sprite* sprite);
void hvx_2d_sprite_free(hvx_sprite* sprite);
#ifndef _WIN32
/* Linux build only, so far. */
void SpriteFrame(hvx_sprite* sprite, int32_t frame);
#endif
hvx_sprite* SpriteMaskColor(hvx_sprite* sprite, hvx_colour colour);
void hvx_2d_sprite_set_mask_color(hvx_sprite* sprite, hvx_colour colour);
#ifndef _WIN32
/* Linux build only, so far. */
void SpriteAlpha(hvx_sprite* sprite, int32_t alpha);
void SpriteShadowOffset(hvx_sprite* sprite, int32_t dx, int32_t dy);
#endif
void SpriteDrawMode(hvx_sprite* sprite, int32_t mode);
float SpriteAngle(hvx_sprite* sprite, float radians);
void MoveSprite(hvx_sprite* sprite, int32_t x, int32_t y);
int32_t GetSpriteWidth(hvx_sprite* sprite);
int32_t GetSpriteHeight(hvx_sprite* sprite);
double GetSpriteVelX(hvx_sprite* sprite);
double GetSpriteVelY(hvx_sprite* sprite);
void SetSpriteVelX(hvx_sprite* sprite, double value);
void SetSpriteVelY(hvx_sprite* sprite, double value);
void DrawSprite(hvx_sprite* sprite);
void DrawSpriteXY(hvx_sprite* sprite, int32_t x, int32_t y);
void hvx_2d_queue_sprite_xy(hvx_sprite* sprite, int32_t x, int32_t y);
int32_t SpriteCollided(hvx_sprite* a, hvx_sprite* b);
int32_t SpriteCollidedEx(hvx_sprite* a, float xa, float ya, int32_t unused, hvx_sprite* b,
                         float xb, float yb);
void SpriteToBuffer(hvx_sprite* sprite);
#ifndef _WIN32
/* Linux build only, so far. */
void LOCKSPRITE(hvx_sprite* sprite);
void UNLOCKSPRITE(hvx_sprite* sprite);
int32_t GetSpritePitch(hvx_sprite* sprite);
void* GetSpritePointer(hvx_sprite* sprite);
uint32_t RGBToScreen(hvx_colour colour);
#endif
/* pixbuf: a GdkPixbuf; null on Windows. */
hvx_sprite* hvx_2d_sprite_new_from_pixbuf(void* pixbuf);

/* Map sheets and their tiles. */
hvx_map_sheet* hvx_2d_map_sheet_load(const char* path, int32_t* width, int32_t* height);
void hvx_2d_map_sheet_free(hvx_map_sheet* sheet);
hvx_sprite* hvx_2d_map_tile_from_sheet(hvx_map_sheet* sheet, int32_t x, int32_t y, int32_t width,
                                       int32_t height);

/* The pixel buffer. */
void LOCKBUFFER(void);
void UNLOCKBUFFER(void);
int32_t GetBufferPitch(void);
void* GetBufferPointer(void);
void WritePixel(int32_t x, int32_t y, hvx_colour colour);
void WritePixelFast(int32_t x, int32_t y, hvx_colour colour);

#ifdef __cplusplus
}
#endif

#endif
