// The header of a 32-bit top-down device-independent bitmap, as the back
// buffer and every sprite's pixels are laid out (first row at the top).
#pragma once

#include <windows.h>

#include <cstdint>

inline BITMAPINFO hvx_2d_top_down_dib_info(int32_t width, int32_t height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
