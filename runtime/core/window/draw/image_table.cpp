#include "core/window/draw/image_table.h"

#include <halvex/system.h>

namespace {

constexpr int32_t image_limit = 128;
constexpr std::uintptr_t resource_id_limit = 0xFFFF;

struct image_entry {
  bool in_use;
  int32_t width;
  int32_t height;
  void* bitmap;
};

image_entry g_hvx_img[image_limit];  // entry 0 unused

}  // namespace

bool hvx_image_path_usable(const char* path) {
  return reinterpret_cast<std::uintptr_t>(path) > resource_id_limit && *path;
}

int32_t hvx_image_free_entry() {
  for (int32_t image = 1; image < image_limit; ++image) {
    if (!g_hvx_img[image].in_use) return image;
  }
  return 0;
}

void hvx_image_claim(int32_t image, int32_t width, int32_t height, void* bitmap) {
  g_hvx_img[image] = {true, width, height, bitmap};
}

extern "C" void hvx_image_get_size(int32_t image, int32_t* width, int32_t* height) {
  const bool known = image > 0 && image < image_limit && g_hvx_img[image].in_use;
  if (width) *width = known ? g_hvx_img[image].width : 0;
  if (height) *height = known ? g_hvx_img[image].height : 0;
}

extern "C" void GETBITMAPSIZE(int32_t image, int32_t* width, int32_t* height) {
  hvx_image_get_size(image, width, height);
}
