// Images on Windows: bitmap files loaded at their natural size.
#include <halvex/system.h>
#include <windows.h>

#include "core/window/draw/image_table.h"
#include "core/files/regular_file.h"

extern "C" int32_t hvx_loadimage(const char* path, intptr_t) {
  if (!hvx_image_path_usable(path) || hvx_check_regular_file(path) != hvx_file_check::regular) {
    return 0;
  }
  const int32_t image = hvx_image_free_entry();
  if (!image) return 0;
  auto* bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  BITMAP size;
  if (!bitmap) return 0;
  if (GetObjectA(bitmap, sizeof size, &size) == 0) {
    DeleteObject(bitmap);
    return 0;
  }
  hvx_image_claim(image, size.bmWidth, size.bmHeight, bitmap);
  return image;
}
