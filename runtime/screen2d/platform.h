// What the 2D screen's portable entry points ask of their back end (GTK and
// cairo on Linux, GDI on Windows). Each back-end folder defines every
// function here; the entry points' own steps (defaults, results, the order
// of opening and closing, the sprite record's stored values) are written
// once above them.
#pragma once

#include <cstdint>

#include <halvex/screen2d.h>

#include "core/window/window_table.h"
#include "screen2d/frame_lists.h"
#include "screen2d/screen_state.h"
#include "screen2d/sprite_geometry.h"
#include "screen2d/sprite_record.h"

// The answers the entry points give where the back ends were made to differ.
struct hvx_2d_answers {
  int32_t create_failed;  // CREATESCREEN when no screen could be made
  int32_t attached;       // ATTACHSCREEN on success
  int32_t attach_failed;  // and on failure
  bool keeps_velocity;    // GetSpriteVel* return what SetSpriteVel* stored
};
extern const hvx_2d_answers kHvx2dAnswers;

// The screen record's common part.
hvx_2d_screen_state& hvx_2d_state();

// Opening and closing.
enum class hvx_2d_opening { window, without_display, failed };
// Before CREATESCREEN closes the previous screen.
void hvx_2d_platform_before_create();
// Tears the open screen down (an own window destroyed, an attached one let
// go); the screen's handler stays.
void hvx_2d_platform_shutdown();
// CLOSESCREEN's teardown: the shutdown and whatever stands in for a screen.
void hvx_2d_platform_close();
// The own window of width x height (defaults applied) and its back buffer;
// the asked values go to a stand-in when there is no display.
hvx_2d_opening hvx_2d_platform_open_window(int32_t width, int32_t height, int32_t asked_width,
                                           int32_t asked_height, int32_t depth);
// Whether the live program window can take a screen (checked before the
// open screen is closed).
bool hvx_2d_platform_can_attach(const hvx_window_record* record, int32_t handle, int32_t width,
                                int32_t height);
// Turns the window's drawing surface into the screen; false when it cannot.
bool hvx_2d_platform_attach(const hvx_window_record* record, int32_t handle, int32_t width,
                            int32_t height);
// After the screen is marked open: its first pump or paint.
void hvx_2d_platform_opened(bool own_window, int32_t width, int32_t height);

// Shows the frame as it stands with the current palette (a fade's step).
void hvx_2d_platform_show_palette_step();

// Sprites: the stored part of the back end's record, its size as
// GetSpriteWidth/Height report it, its collision box at (x, y) (no area
// when it has no image), the mask colour applied, the command queued on the
// building frame, and the record freed with its images and commands.
hvx_2d_sprite_state& hvx_2d_sprite_state_of(hvx_sprite* sprite);
void hvx_2d_platform_sprite_size(const hvx_sprite* sprite, int32_t* width, int32_t* height);
hvx_2d_box hvx_2d_platform_collision_box(const hvx_sprite* sprite, float x, float y);
void hvx_2d_platform_sprite_mask(hvx_sprite* sprite, hvx_colour colour);
void hvx_2d_platform_queue_sprite(const hvx_2d_sprite_command& command);
void hvx_2d_platform_sprite_free(hvx_sprite* sprite);
