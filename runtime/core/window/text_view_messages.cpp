// hvx_gtk_sendmessage: the Win32-style messages programs send to text views
// (selection, line offsets, event mask, scroll position).
#include <halvex/controls.h>

#include <algorithm>

#include "core/window/backend.h"
#include "core/window/text_view_operands.h"

namespace {

enum : int32_t {
  kSetRedraw = 11,
  kSetSelection = 1025,
  kSetOptions = 1051,
  kEventMaskMessage = 1093,
  kLineIndex = 1211,
  kFirstVisibleLine = 1230,
  kScrollPosition = 1245,
  kScrollPositionToo = 1246
};

int32_t clamp_line(intptr_t line) {
  return static_cast<int32_t>(std::clamp<intptr_t>(line, 0, INT32_MAX));
}

}  // namespace

extern "C" intptr_t hvx_gtk_sendmessage(intptr_t target, int32_t message, intptr_t wparam,
                                        intptr_t lparam, int32_t id) {
  void* view = hvx_backend_message_text_view(target, id);
  if (!view) return 0;
  switch (message) {
    case kSetRedraw:
      if (wparam != 0) hvx_backend_text_redraw(view);
      return 0;
    case kSetSelection: hvx_select_text_offsets(view, wparam, lparam); return 0;
    case kSetOptions: return 0;
    case kEventMaskMessage: return hvx_backend_swap_event_mask(view, wparam != 0 ? lparam : 0);
    case kLineIndex: return hvx_backend_text_line_start(view, clamp_line(wparam));
    case kFirstVisibleLine: return hvx_backend_text_first_visible_line(view);
    case kScrollPosition:
    case kScrollPositionToo: return hvx_backend_text_scroll_position(view);
    default: return 0;
  }
}
