/*
 * Swaps the pixel buffer for a new block when the size changes, and holds the old ones until
 * clear.
 */
#include "screen2d/pixel_block.h"

#include "screen2d/sprite_geometry.h"

uint32_t* hvx_2d_pixel_store::ensure(int32_t width, int32_t height) {
  if (pixels_ && width == width_ && height == height_) return pixels_;
  std::size_t bytes = 0;
  if (!hvx_2d_image_bytes(width, height, 1, &bytes)) return nullptr;
  // The new block is mapped before the old one is touched, so a failure leaves the current pixels
  // and size in place.
  void* block = hvx_2d_block_map(bytes);
  if (!block) return nullptr;
  if (pixels_) {
    hvx_2d_block_release(pixels_, bytes_);
    retired_.push_back({pixels_, bytes_});
  }
  pixels_ = static_cast<uint32_t*>(block);
  bytes_ = bytes;
  width_ = width;
  height_ = height;
  return pixels_;
}

void hvx_2d_pixel_store::clear() {
  for (const Block& block : retired_) hvx_2d_block_unmap(block.address, block.bytes);
  retired_.clear();
  if (pixels_) hvx_2d_block_unmap(pixels_, bytes_);
  pixels_ = nullptr;
  bytes_ = 0;
  width_ = height_ = 0;
}
