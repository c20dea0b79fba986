// Images on Linux: numbered only; no file is read.
#include <halvex/system.h>

#include "core/window/draw/image_table.h"

extern "C" int32_t hvx_loadimage(const char* path) {
  if (!hvx_image_path_usable(path)) return 0;
  const int32_t image = hvx_image_free_entry();
  if (image) hvx_image_claim(image, 0, 0, nullptr);
  return image;
}
