#include "screen2d/sprite_geometry.h"

#include <algorithm>

bool hvx_2d_cut_frame(int32_t source_width, int32_t source_height, int32_t frame_width,
                      int32_t frame_height, int32_t frame_count, int32_t index,
                      hvx_2d_frame_cut* cut) {
  if (source_width < 1 || source_height < 1) return false;
  int32_t fw = frame_width < 1 ? source_width : frame_width;
  int32_t fh = frame_height < 1 ? source_height : frame_height;
  int32_t count = frame_count < 1 ? 1 : frame_count;
  int32_t last_inside = (source_width - 1) / fw;  // the last frame starting in the source
  int32_t last = std::min(count - 1, last_inside);
  cut->index = std::clamp(index, 0, last);
  cut->x0 = fw * cut->index;
  cut->width = std::min(fw, source_width - cut->x0);
  cut->height = std::min(fh, source_height);
  cut->frame_width = std::min(fw, source_width);
  cut->frame_height = cut->height;
  return true;
}

bool hvx_2d_boxes_overlap(const hvx_2d_box& a, const hvx_2d_box& b) {
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  float wa = static_cast<float>(a.width), ha = static_cast<float>(a.height);
  float wb = static_cast<float>(b.width), hb = static_cast<float>(b.height);
  return wb + b.x > a.x && b.x < wa + a.x && hb + b.y > a.y && b.y < ha + a.y;
}

bool hvx_2d_image_bytes(int64_t width, int64_t height, int64_t frames, std::size_t* bytes) {
  if (width < 1 || height < 1 || frames < 1) return false;
  constexpr int64_t kMaxStride = INT32_MAX;
  // Dividing the limit, instead of multiplying the sizes, keeps the test itself from overflowing;
  // only after it is the stride computed.
  if (width > kMaxStride / 4 / frames) return false;
  int64_t stride = width * frames * 4;
  if (height > INT32_MAX / stride) return false;
  *bytes = static_cast<std::size_t>(stride * height);
  return true;
}
