#include "win32/controls/w32_control_bitmap.h"

#include <cstring>

#include "win32/controls/w32_controls.h"

namespace {

constexpr LONG_PTR kBitmapButtonKeeps = ~LONG_PTR{0x8F};  // bits 0x70 and above bit 7
constexpr LONGLONG kLargestBitmapFile = LONGLONG{64} << 20;

// Only a regular file of a bounded size is loaded: a pipe or a device named
// by a program's text would block it or never end.
bool loadable_file(const char* path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool regular = GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) &&
                 size.QuadPart <= kLargestBitmapFile;
  CloseHandle(file);
  return regular;
}

void restyle(HWND control, LONG_PTR style) { SetWindowLongPtrA(control, GWL_STYLE, style); }

void show_in_control(HWND control, HBITMAP bitmap) {
  LONG_PTR style = GetWindowLongPtrA(control, GWL_STYLE);
  if (hvx_w32_has_class(control, "BUTTON")) {
    restyle(control, (style & kBitmapButtonKeeps) | BS_BITMAP);
    SendMessageA(control, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  } else {
    restyle(control, (style & ~LONG_PTR{0x1F}) | SS_BITMAP);
    SendMessageA(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  }
}

}  // namespace

bool hvx_w32_names_bitmap(const char* text) {
  size_t length = text ? std::strlen(text) : 0;
  return length >= 5 && lstrcmpiA(text + length - 4, ".bmp") == 0;
}

bool hvx_w32_show_bitmap(hvx_control_record* control, const char* path) {
  if (!loadable_file(path)) return false;
  hvx_control_backend* state = hvx_w32_control_state(control);
  if (!state) return false;
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (!bitmap) return false;
  auto* hwnd = static_cast<HWND>(control->platform);
  show_in_control(hwnd, bitmap);
  // The control holds the new image before the old one goes.
  if (state->bitmap) DeleteObject(state->bitmap);
  state->bitmap = bitmap;
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}
