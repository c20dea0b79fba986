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
/// Opens the 2D screen (one per process) in a window of its own: frames of rectangles, circles, sprites, pixels and one overlay text, shown by `FLIP`. Palette entry i becomes grey i × 0x010101.
/// @param width screen width in pixels; below 1: 640
/// @param height screen height in pixels; below 1: 480
/// @param depth bits per pixel; 8 or less makes colours 0..255 palette entries (below 1: 32)
/// @param handler the screen's handler: message 16 when its window is closed, 258 after a key; or null
/// @return 0 (Windows: 0, or -1 when the window or buffer cannot be made).
/// @bad Without a display the screen falls back to the terminal: nothing is drawn, `GETKEY` reads the terminal (one line on standard error says so).
/// @differs Windows covers the primary screen with a topmost window and stretches the frame over it (`HVX_2D_EXCLUSIVE` changes the display mode instead); the handler is never called; Escape held at start or in the first 2.5 s is ignored.
/// @example CREATESCREEN(640, 480, 32, NULL);
int32_t CREATESCREEN(int32_t width, int32_t height, int32_t depth, hvx_handler handler);
/// Turns the drawing area of a program window into the 2D screen.
/// @param width screen width in pixels; 0: the drawing area's size (Windows: the client size)
/// @param height screen height in pixels
/// @return Linux: 1 on success, 0 on failure; Windows: 0 on success, -1 on failure.
/// @bad Window not open, no display or no drawing area: the failure value.
/// @example int32_t attached = ATTACHSCREEN(win, 640, 480);
int32_t ATTACHSCREEN(int32_t window, int32_t width, int32_t height);
/// Closes the 2D screen (an attached program window stays open) and restores a terminal the fallback changed.
/// @return No meaningful value.
/// @example CLOSESCREEN();
int32_t CLOSESCREEN(void);
/// Starts a new frame: the background colour, and no rectangles, circles or sprites; the overlay text and the pixel buffer stay. Processes pending screen events.
/// @param colour background colour (palette rules of the screen)
/// @bad No screen: nothing.
/// @differs Windows: with a sprite selected by `SpriteToBuffer`, fills that sprite instead.
/// @example RGB(0, 0, 32)
void FILLSCREEN(hvx_colour colour);
/// Shows the frame built since the last `FLIP` and processes pending screen events.
/// @param no_wait Windows: non-zero skips waiting for the display's refresh; Linux: ignored
/// @return The frame rate: 1 / seconds since the previous `FLIP`, rounded; 0 for the first.
/// @bad After the screen's window was closed: Linux ends the process with status 0; Windows returns 0 and `GETKEYSTATE(27)` reads 1.
/// @example int32_t fps = FLIP(0);
int32_t FLIP(int32_t no_wait);
/// Sets the screen's one overlay text, shown in white "Sans 14" in every frame from the next `FLIP`; it stays until replaced.
/// @param x left edge in pixels
/// @param y top of the text's line in pixels (drawn 14 pixels lower)
/// @param text the text; its first 511 bytes are shown
/// @return No meaningful value.
/// @bad No screen or null text: nothing.
/// @differs Windows draws it in light grey in the screen's font.
/// @example 10, 10, "Score 100"
int32_t WriteText(int32_t x, int32_t y, const char* text);
/// Adds a filled rectangle to the frame (there is no outline-only rectangle).
/// @param x left edge in pixels
/// @param y top edge in pixels
/// @param width width in pixels
/// @param height height in pixels
/// @bad No screen, or 16384 rectangles already in the frame (Windows: 4096): nothing.
/// @differs Windows truncates the coordinates; with a sprite selected by `SpriteToBuffer` it fills on the sprite.
/// @example 10.0, 20.0, 64.0, 16.0, RGB(0, 255, 0)
void DrawRect(double x, double y, double width, double height, hvx_colour colour);
/// Same as `DrawRect`.
/// @param x left edge in pixels
/// @param y top edge in pixels
/// @param width width in pixels
/// @param height height in pixels
/// @bad No screen, or the frame's rectangles full: nothing.
/// @example 10.0, 20.0, 64.0, 16.0, RGB(0, 255, 0)
void DrawFilledRect(double x, double y, double width, double height, hvx_colour colour);
/// Draws a circle of radius width / 2 centred in the box (x, y, width, height) on the screen's frame, or into the sprite selected by `SpriteToBuffer` when `buffer` is `SpriteBuffer`.
/// @param buffer 0 or `BackBuffer`: the screen; `SpriteBuffer`: the selected sprite; anything else: nothing
/// @param x left of the box in pixels
/// @param y top of the box in pixels
/// @param width width of the box; the radius is width / 2 (at least 1)
/// @param height height of the box (used only on a sprite)
/// @param outline outline colour; -1 counts as 0 (white on a sprite)
/// @param fill fill colour; on a sprite 0 or -1 leaves it unfilled
/// @bad No screen: drawn on the window whose handle equals `BackBuffer`, if open.
/// @differs Windows draws an ellipse filling the box at once into the back buffer, whatever the buffer.
/// @example ELLIPSE(BackBuffer, 100, 100, 40, 40, RGB(255, 255, 255), RGB(255, 0, 0));
void ELLIPSE(int32_t buffer, int32_t x, int32_t y, int32_t width, int32_t height,
             hvx_colour outline, hvx_colour fill);
/// The 2D screen's width.
/// @return Its width in pixels; 640 without a screen.
/// @example int32_t w = hvx_2d_screen_width();
int32_t hvx_2d_screen_width(void);
/// The 2D screen's height.
/// @return Its height in pixels; 480 without a screen.
/// @example int32_t h = hvx_2d_screen_height();
int32_t hvx_2d_screen_height(void);
/// The size of the primary monitor, through each non-null pointer.
/// @param width receives the width in pixels
/// @param height receives the height in pixels
/// @bad No display: 1024 and 768.
/// @differs Windows: always 1024 and 768.
/// @example int32_t w, h;
/// GETSCREENSIZE(&w, &h);
void GETSCREENSIZE(int32_t* width, int32_t* height);

/* The palette. */
/* The parentheses keep <windows.h>'s PALETTEINDEX macro from replacing the name. */
/// A colour value that names a palette entry: (index & 0xFF) | 0x1000000.
/// @param index palette entry, 0..255 (only the low byte counts)
/// @return The colour value; PALETTEINDEX(300) is 0x100002C.
/// @differs Windows has no palette: returns `index` unchanged.
/// @example hvx_colour c = PALETTEINDEX(12);
hvx_colour(PALETTEINDEX)(int32_t index);
/// Sets a palette entry.
/// @param index palette entry 0..255; others are ignored
/// @param colour the entry's colour 0x00RRGGBB
/// @differs Windows: does nothing.
/// @example 12, RGB(255, 128, 0)
void SETPALETTECOLOR(int32_t index, hvx_colour colour);
/// Fades every palette entry to `target` in `steps` steps of 80 ms each, showing each step; the call blocks meanwhile.
/// @param target the colour all entries end at
/// @param steps number of steps; below 1 counts as 1
/// @differs Windows: does nothing.
/// @example RGB(0, 0, 0), 10
void FADEPALETTE(hvx_colour target, int32_t steps);

/* The screen's keys (GETKEYSTATE(1) and HVX_2D_BTN1 read its clicks). */
/// The next key typed on the screen, without waiting.
/// @return The key's text (a letter, digit, space, Escape as "\x1b") in a buffer the next call overwrites; "" when none. Arrows and other keys without a character give "".
/// @bad Terminal fallback: one byte read from the terminal; without any terminal, " " once, then "".
/// @differs Windows: Enter "\r", arrows, Home, End, Page Up and Down and F1-F24 give "*"; "" without a screen.
/// @example const char* key = GETKEY();
const char* GETKEY(void);
/// Waits until a key is held on the screen, processing events; the key stays for the next `GETKEY`.
/// @param interval_ms pause between checks in milliseconds, 1..1000
/// @bad After the screen's window was closed: ends the process with status 0.
/// @differs Windows also returns when Escape is held, with or without a screen.
/// @example 20
void WAITKEY(int32_t interval_ms);

/// @page sprites
/* Sprites. */
/// Loads an image file (PNG, BMP, JPG, ...) as a sprite, cut into frames laid side by side; the program frees it with `FreeSprite`.
/// @param frame_width width of one frame; 0 with frame_height 0: the image width / frame count
/// @param frame_height height of one frame; 0: the image height
/// @param frame_count number of frames across the image; below 1 counts as 1
/// @return The sprite, at (0, 0), opaque, angle 0.
/// @bad Null for a null path or a file that cannot be read (nothing printed).
/// @differs Windows loads BMP, else any format GDI+ reads, ignores the frame arguments, and gives images with alpha per-pixel blending.
/// @example hvx_sprite* ship = LoadSprite("ship.png", 32, 32, 3);
hvx_sprite* LoadSprite(const char* path, int32_t frame_width, int32_t frame_height,
                       int32_t frame_count);
/// Makes a blank, transparent sprite of `frame_count` frames.
/// @return The sprite.
/// @bad Null when memory is exhausted.
/// @differs Windows ignores the frame count; the sprite is black and opaque.
/// @example hvx_sprite* canvas = CreateSprite(64, 64, 1);
hvx_sprite* CreateSprite(int32_t frame_width, int32_t frame_height, int32_t frame_count);
/// Frees a sprite; it leaves the frame being built and the one on screen.
/// @bad Null: nothing.
/// @example ship
void FreeSprite(hvx_sprite* sprite);
/// Same as `FreeSprite`.
/// @bad Null: nothing.
/// @example ship
void hvx_2d_sprite_free(hvx_sprite* sprite);
#ifndef _WIN32
/* Linux build only, so far. */
/// Shows frame `frame` of the sprite's image.
/// @param frame frame index, clamped to 0..frames - 1
/// @bad Null sprite: nothing.
/// @example ship, 2
void SpriteFrame(hvx_sprite* sprite, int32_t frame);
#endif
/// Makes every pixel of one colour transparent (the frame shown is kept).
/// @param colour the transparent colour 0x00RRGGBB
/// @return The sprite.
/// @bad Null sprite: null.
/// @example ship = SpriteMaskColor(ship, RGB(255, 0, 255));
hvx_sprite* SpriteMaskColor(hvx_sprite* sprite, hvx_colour colour);
/// Same as `SpriteMaskColor`, without a result.
/// @param colour the transparent colour 0x00RRGGBB
/// @bad Null sprite: nothing.
/// @example ship, RGB(255, 0, 255)
void hvx_2d_sprite_set_mask_color(hvx_sprite* sprite, hvx_colour colour);
#ifndef _WIN32
/* Linux build only, so far. */
/// Sets the sprite's opacity.
/// @param alpha 0 transparent .. 255 opaque
/// @bad Null sprite: nothing.
/// @example ship, 128
void SpriteAlpha(hvx_sprite* sprite, int32_t alpha);
/// Sets where draw mode 11 paints the sprite's shadow copy (at 35 % opacity).
/// @param dx shadow offset right in pixels
/// @param dy shadow offset down in pixels
/// @bad Null sprite: nothing.
/// @example ship, 4, 4
void SpriteShadowOffset(hvx_sprite* sprite, int32_t dx, int32_t dy);
#endif
/// Sets how the sprite is drawn.
/// @param mode 11: with a shadow (Linux); 10: through GDI+ (Windows); others: normally
/// @bad Null sprite: nothing.
/// @example ship, 11
void SpriteDrawMode(hvx_sprite* sprite, int32_t mode);
/// Sets the sprite's rotation about its centre.
/// @return The angle.
/// @bad Null sprite: 0.
/// @example float angle = SpriteAngle(ship, 0.5f);
float SpriteAngle(hvx_sprite* sprite, float radians);
/// Sets the sprite's position for `DrawSprite` and the collision test.
/// @param x left edge on the screen in pixels
/// @param y top edge on the screen in pixels
/// @bad Null sprite: nothing.
/// @example ship, 100, 400
void MoveSprite(hvx_sprite* sprite, int32_t x, int32_t y);
/// The sprite's frame width.
/// @return The width in pixels (0 for a map tile on Linux).
/// @bad Null sprite: 0.
/// @example int32_t w = GetSpriteWidth(ship);
int32_t GetSpriteWidth(hvx_sprite* sprite);
/// The sprite's frame height.
/// @return The height in pixels (0 for a map tile on Linux).
/// @bad Null sprite: 0.
/// @example int32_t h = GetSpriteHeight(ship);
int32_t GetSpriteHeight(hvx_sprite* sprite);
/// The sprite's horizontal velocity.
/// @return Linux: 0.0 (sprites have no velocity); Windows: the stored value.
/// @bad Null sprite: 0.0.
/// @example double vx = GetSpriteVelX(ship);
double GetSpriteVelX(hvx_sprite* sprite);
/// The sprite's vertical velocity.
/// @return Linux: 0.0; Windows: the stored value.
/// @bad Null sprite: 0.0.
/// @example double vy = GetSpriteVelY(ship);
double GetSpriteVelY(hvx_sprite* sprite);
/// Sets the sprite's horizontal velocity; nothing moves sprites by it.
/// @param value velocity to store
/// @differs Linux: no effect.
/// @example ship, 2.0
void SetSpriteVelX(hvx_sprite* sprite, double value);
/// Sets the sprite's vertical velocity; nothing moves sprites by it.
/// @param value velocity to store
/// @differs Linux: no effect.
/// @example ship, -1.5
void SetSpriteVelY(hvx_sprite* sprite, double value);
/// Adds the sprite at its position (`MoveSprite`) and angle to the frame being built; it shows in the next `FLIP` only.
/// @bad No screen, null sprite or 256 sprites in the frame (Windows: 2048): nothing.
/// @example ship
void DrawSprite(hvx_sprite* sprite);
/// Moves the sprite to (x, y) and adds it to the frame being built.
/// @bad No screen, null sprite or the frame's sprites full: nothing.
/// @example ship, 100, 400
void DrawSpriteXY(hvx_sprite* sprite, int32_t x, int32_t y);
/// Same as `DrawSpriteXY`.
/// @bad No screen, null sprite or the frame's sprites full: nothing.
/// @example ship, 100, 400
void hvx_2d_queue_sprite_xy(hvx_sprite* sprite, int32_t x, int32_t y);
/// Whether the boxes of two sprites at their positions overlap (touching edges do not count).
/// @param a the first sprite
/// @param b the second sprite
/// @return 1 when they overlap, else 0.
/// @bad 0 for a null sprite or one without size.
/// @differs Windows shrinks each box larger than 4 x 4 by 2 pixels on every side first.
/// @example int32_t hit = SpriteCollided(ship, rock);
int32_t SpriteCollided(hvx_sprite* a, hvx_sprite* b);
/// Whether the boxes of two sprites overlap at the given positions (their stored positions are not used).
/// @param a the first sprite
/// @param xa left of the first sprite
/// @param ya top of the first sprite
/// @param unused not read
/// @param b the second sprite
/// @param xb left of the second sprite
/// @param yb top of the second sprite
/// @return 1 when they overlap, else 0.
/// @bad 0 for a null sprite or one without size.
/// @differs Windows shrinks the boxes as `SpriteCollided` does.
/// @example int32_t hit = SpriteCollidedEx(ship, 10.0f, 20.0f, 0, rock, 15.0f, 25.0f);
int32_t SpriteCollidedEx(hvx_sprite* a, float xa, float ya, int32_t unused, hvx_sprite* b,
                         float xb, float yb);
/// Selects the sprite `ELLIPSE` on `SpriteBuffer` draws into (Windows: `FILLSCREEN` and `DrawRect` too); sets `SpriteBuffer` to 1.
/// @param sprite the sprite to draw into; null ends the selection
/// @example canvas
void SpriteToBuffer(hvx_sprite* sprite);
#ifndef _WIN32
/* Linux build only, so far. */
/// Accepted; a sprite's pixels are always writable through `GetSpritePointer`.
/// @example ship
void LOCKSPRITE(hvx_sprite* sprite);
/// Accepted; has no effect.
/// @example ship
void UNLOCKSPRITE(hvx_sprite* sprite);
/// Bytes from one row of the sprite's current frame to the next.
/// @return The pitch; 0 for a null sprite.
/// @example int32_t pitch = GetSpritePitch(ship);
int32_t GetSpritePitch(hvx_sprite* sprite);
/// The first pixel of the sprite's current frame: bytes red, green, blue (and alpha when the image has it), rows `GetSpritePitch` apart.
/// @return The address; null for a null sprite.
/// @example uint8_t* pixels = GetSpritePointer(ship);
void* GetSpritePointer(hvx_sprite* sprite);
/// A colour as the word to write into pixel memory: 0xFFRRGGBB for the screen buffer, or 0xFFBBGGRR while a sprite is selected by `SpriteToBuffer`.
/// @param colour colour 0x00RRGGBB
/// @return The opaque pixel word.
/// @example uint32_t word = RGBToScreen(RGB(255, 0, 0));
uint32_t RGBToScreen(hvx_colour colour);
#endif
/* pixbuf: a GdkPixbuf; null on Windows. */
/// A sprite made of an existing image.
/// @param pixbuf a GdkPixbuf, which the sprite takes a reference to
/// @return The sprite.
/// @bad Null pixbuf: null.
/// @differs Windows: null.
/// @example hvx_sprite* s = hvx_2d_sprite_new_from_pixbuf(pixbuf);
hvx_sprite* hvx_2d_sprite_new_from_pixbuf(void* pixbuf);

/* Map sheets and their tiles. */
/// Loads an image of map tiles; writes its size through both pointers (0 first).
/// @param width receives the sheet's width in pixels
/// @param height receives the sheet's height in pixels
/// @return The sheet.
/// @bad Null for a null path or pointer or a file that cannot be read.
/// @differs Windows reads BMP files only.
/// @example int32_t w, h;
/// hvx_map_sheet* sheet = hvx_2d_map_sheet_load("tiles.png", &w, &h);
hvx_map_sheet* hvx_2d_map_sheet_load(const char* path, int32_t* width, int32_t* height);
/// Frees a map sheet (tiles cut from it stay).
/// @param sheet the sheet
/// @bad Null: nothing.
/// @example sheet
void hvx_2d_map_sheet_free(hvx_map_sheet* sheet);
/// Cuts a tile of the sheet into a new opaque sprite.
/// @param sheet the sheet
/// @param x left of the tile on the sheet
/// @param y top of the tile on the sheet
/// @return The sprite.
/// @bad Null for a null sheet or a width or height of 0 or less.
/// @example hvx_sprite* grass = hvx_2d_map_tile_from_sheet(sheet, 0, 0, 32, 32);
hvx_sprite* hvx_2d_map_tile_from_sheet(hvx_map_sheet* sheet, int32_t x, int32_t y, int32_t width,
                                       int32_t height);

/// @page screen2d
/* The pixel buffer. */
/// Sets up the screen's pixel buffer for writing, cleared to the frame's background colour.
/// @bad No screen: nothing.
/// @example LOCKBUFFER();
void LOCKBUFFER(void);
/// Ends writing the pixel buffer and, when something was written, shows it at once as the frame's base layer.
/// @bad No buffer: nothing.
/// @example UNLOCKBUFFER();
void UNLOCKBUFFER(void);
/// Bytes from one row of the pixel buffer to the next (locks it when needed).
/// @return The pitch; 0 without a screen.
/// @example int32_t pitch = GetBufferPitch();
int32_t GetBufferPitch(void);
/// The first pixel of the screen's pixel buffer (locks it when needed): one 32-bit word 0xFFRRGGBB per pixel (`RGBToScreen`), rows `GetBufferPitch` apart.
/// @return The address; null without a screen.
/// @example uint32_t* pixels = GetBufferPointer();
void* GetBufferPointer(void);
/// Writes one opaque pixel into the screen's pixel buffer (locking it when needed); it shows from the next `FLIP` or `UNLOCKBUFFER`.
/// @param colour colour 0x00RRGGBB (no palette lookup)
/// @bad No screen or a point outside the buffer: nothing.
/// @example 10, 10, RGB(255, 255, 255)
void WritePixel(int32_t x, int32_t y, hvx_colour colour);
/// Same as `WritePixel`.
/// @param colour colour 0x00RRGGBB
/// @bad No screen or a point outside the buffer: nothing.
/// @example 10, 10, RGB(255, 255, 255)
void WritePixelFast(int32_t x, int32_t y, hvx_colour colour);

#ifdef __cplusplus
}
#endif

#endif
