// Memory of the screen's pixel buffer. A pointer a program took keeps
// pointing at mapped memory until the screen closes: a block that is no
// longer used gives its pages back but stays mapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Platform primitives: a zero-filled block, or null.
void* hvx_2d_block_map(std::size_t bytes);
// Gives the pages back; the addresses stay valid (they read as zero).
void hvx_2d_block_release(void* block, std::size_t bytes);
void hvx_2d_block_unmap(void* block, std::size_t bytes);

// One block per screen size.
class hvx_2d_pixel_store {
 public:
  // The block for width x height words, reused while the size holds; null
  // when it cannot be had.
  uint32_t* ensure(int32_t width, int32_t height);
  uint32_t* pixels() const { return pixels_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  int32_t stride() const { return width_ * 4; }
  // Unmaps every block (the screen closes).
  void clear();

 private:
  struct Block {
    void* address;
    std::size_t bytes;
  };
  uint32_t* pixels_ = nullptr;
  std::size_t bytes_ = 0;
  int32_t width_ = 0, height_ = 0;
  std::vector<Block> retired_;
};
