// GetTextSize answers one character cell of the default font, whatever the
// text: programs use it to step layouts, and both systems give the same.
#include <halvex/controls.h>

namespace {

constexpr int32_t kCellWidth = 8;
constexpr int32_t kCellHeight = 16;

}  // namespace

extern "C" void GetTextSize(int32_t, const char*, int32_t* width, int32_t* height) {
  if (width) *width = kCellWidth;
  if (height) *height = kCellHeight;
}
