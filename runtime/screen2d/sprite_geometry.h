// Arithmetic of sprites that does not depend on how images are held: frame
// cutting, box collision and the sizes of image blocks.
#pragma once

#include <cstddef>
#include <cstdint>

struct hvx_2d_frame_cut {
  int32_t index;   // the frame actually cut
  int32_t x0;      // its left edge in the source
  int32_t width;   // width of the cut (narrower than a frame at the right edge)
  int32_t height;  // at most the source's height
  // The frame size to keep for later cuts: the frame's own, except where the
  // frame is wider or taller than the whole source, where nothing larger
  // than the cut can ever be drawn.
  int32_t frame_width;
  int32_t frame_height;
};

// The rectangle of frame `index` in a source of frames laid side by side.
// The index is clamped to the frames that start inside the source; false
// when the source has no area.
bool hvx_2d_cut_frame(int32_t source_width, int32_t source_height, int32_t frame_width,
                      int32_t frame_height, int32_t frame_count, int32_t index,
                      hvx_2d_frame_cut* cut);

struct hvx_2d_box {
  float x, y;
  int32_t width, height;
};

// Strict overlap: boxes that only touch do not collide; a box without area
// never collides.
bool hvx_2d_boxes_overlap(const hvx_2d_box& a, const hvx_2d_box& b);

// Bytes of an image of width x height x 4 (times frames), or false when it
// cannot be addressed as one block with a 32-bit row stride.
bool hvx_2d_image_bytes(int64_t width, int64_t height, int64_t frames, std::size_t* bytes);
