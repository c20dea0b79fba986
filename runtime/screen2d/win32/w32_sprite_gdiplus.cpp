// GDI+ for sprites: loading any image format it reads, and rotation.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cmath>
#include <vector>

#include "core/files/regular_file.h"
#include "screen2d/win32/w32_sprite.h"

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// UTF-8 when the path is valid UTF-8, else the system's ANSI code page.
std::vector<wchar_t> wide_path(const char* path) {
  UINT page = CP_UTF8;
  // MB_ERR_INVALID_CHARS makes malformed UTF-8 return 0 instead of being patched up, which is what
  // triggers the ANSI attempt. The length -1 counts the terminator in.
  int count = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
  if (count <= 0) {
    page = CP_ACP;
    count = MultiByteToWideChar(page, 0, path, -1, nullptr, 0);
  }
  // If both conversions fail, one zero element remains, so data() is still a terminated, empty
  // string.
  std::vector<wchar_t> wide(count > 0 ? static_cast<size_t>(count) : 1, L'\0');
  if (count > 0) MultiByteToWideChar(page, page == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0, path, -1,
                                     wide.data(), count);
  return wide;
}

// Copies the image's pixels, premultiplied, into a new DIB section.
HBITMAP premultiplied_bitmap(GpBitmap* image) {
  UINT width = 0, height = 0;
  GdipGetImageWidth(image, &width);
  GdipGetImageHeight(image, &height);
  // The sizes are cast to signed integers below, so zero and anything above the int32_t range stop
  // here.
  if (width < 1 || height < 1 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return nullptr;
  uint32_t* pixels = nullptr;
  HBITMAP bitmap = hvx_2d_new_dib(static_cast<int32_t>(width), static_cast<int32_t>(height),
                                  &pixels);
  if (!bitmap) return nullptr;
  BitmapData data = {};
  data.Width = width;
  data.Height = height;
  // Four bytes per pixel without padding: a width of 100 gives a stride of 400. It is positive
  // because the DIB is top-down.
  data.Stride = static_cast<INT>(width * 4);
  data.PixelFormat = PixelFormat32bppPARGB;
  data.Scan0 = pixels;
  GpRect rect(0, 0, static_cast<INT>(width), static_cast<INT>(height));
  // With the user buffer flag GDI+ converts straight into Scan0, the DIB's own memory, so no
  // second copy is needed. Data must be filled in before the call.
  Status status = GdipBitmapLockBits(image, &rect, ImageLockModeRead | ImageLockModeUserInputBuf,
                                     PixelFormat32bppPARGB, &data);
  if (status != Ok) {
    DeleteObject(bitmap);
    return nullptr;
  }
  GdipBitmapUnlockBits(image, &data);
  return bitmap;
}

}  // namespace

bool hvx_2d_gdiplus_ready() {
  // A failed start is remembered as well, so later calls return false at once without trying
  // again.
  static int state = 0;  // 0 not tried, 1 running, -1 failed
  if (state == 0) {
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    state = GdiplusStartup(&token, &input, nullptr) == Ok ? 1 : -1;
  }
  return state == 1;
}

bool hvx_2d_gdiplus_load(const char* path, void** image, HBITMAP* bitmap) {
  if (hvx_check_regular_file(path) != hvx_file_check::regular || !hvx_2d_gdiplus_ready()) {
    return false;
  }
  std::vector<wchar_t> wide = wide_path(path);
  GpBitmap* loaded = nullptr;
  if (GdipCreateBitmapFromFile(wide.data(), &loaded) != Ok || !loaded) return false;
  *bitmap = premultiplied_bitmap(loaded);
  if (!*bitmap) {
    GdipDisposeImage(loaded);
    return false;
  }
  *image = loaded;
  return true;
}

void hvx_2d_gdiplus_dispose(void* image) {
  if (image) GdipDisposeImage(static_cast<GpImage*>(image));
}

bool hvx_2d_gdiplus_draw_rotated(HDC target, hvx_sprite* sprite, int32_t x, int32_t y,
                                 float angle) {
  if (!hvx_2d_gdiplus_ready()) return false;
  // A sprite not loaded through GDI+ gets its image on the first rotated draw and keeps it for
  // later ones; FreeSprite disposes of it.
  if (!sprite->gdiplus_image) {
    GpBitmap* made = nullptr;
    // The Scan0 image uses the sprite's pixel memory in place, so the DIB section must outlive the
    // image. FreeSprite keeps to that order.
    if (sprite->has_alpha && sprite->pixels)
      GdipCreateBitmapFromScan0(sprite->width, sprite->height, sprite->pitch,
                                PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(sprite->pixels),
                                &made);
    else
      GdipCreateBitmapFromHBITMAP(sprite->bitmap, nullptr, &made);
    if (!made) return false;
    sprite->gdiplus_image = made;
  }
  GpGraphics* graphics = nullptr;
  if (GdipCreateFromHDC(target, &graphics) != Ok) return false;
  GdipSetCompositingMode(graphics, CompositingModeSourceOver);
  GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBilinear);
  float half_w = static_cast<float>(sprite->width) / 2;
  float half_h = static_cast<float>(sprite->height) / 2;
  // A NaN angle draws unrotated; otherwise radians become degrees, about 1.5708 giving 90.
  float degrees = std::isnan(angle) ? 0.0f : angle * 180.0f / 3.14159265358979f;
  // With prepended transforms the last one added acts on the points first. A 40 x 20 sprite at
  // (100, 50) is shifted by (-20, -10), turned about the origin, then moved to (120, 60), so its
  // centre stays put at any angle.
  GdipTranslateWorldTransform(graphics, static_cast<float>(x) + half_w,
                              static_cast<float>(y) + half_h, MatrixOrderPrepend);
  GdipRotateWorldTransform(graphics, degrees, MatrixOrderPrepend);
  GdipTranslateWorldTransform(graphics, -half_w, -half_h, MatrixOrderPrepend);
  Status status = GdipDrawImageRectI(graphics, static_cast<GpImage*>(sprite->gdiplus_image), 0, 0,
                                     sprite->width, sprite->height);
  GdipDeleteGraphics(graphics);
  return status == Ok;
}
