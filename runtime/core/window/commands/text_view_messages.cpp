// hvx_gtk_sendmessage: the Win32-style messages programs send to text views
// (selection, line offsets, event mask, scroll position).
#include <halvex/controls.h>

#include <algorithm>

#include "core/window/backend.h"
#include "core/window/commands/text_view_codes.h"
#include "core/window/commands/text_view_operands.h"

namespace {

int32_t clamp_line(intptr_t line) {
  return static_cast<int32_t>(std::clamp<intptr_t>(line, 0, INT32_MAX));
}

}  // namespace

extern "C" intptr_t hvx_gtk_sendmessage(intptr_t target, int32_t message, intptr_t wparam,
                                        intptr_t lparam, int32_t id) {
  void* view = hvx_backend_message_text_view(target, id);
  if (!view) return 0;
  switch (message) {
    case HVX_TVM_SET_REDRAW:
      if (wparam != 0) hvx_backend_text_redraw(view);
      return 0;
    case HVX_TVM_SET_SELECTION: hvx_select_text_offsets(view, wparam, lparam); return 0;
    case HVX_TVM_SET_OPTIONS: return 0;
    case HVX_TVM_EVENT_MASK: return hvx_backend_swap_event_mask(view, wparam != 0 ? lparam : 0);
    case HVX_TVM_LINE_INDEX: return hvx_backend_text_line_start(view, clamp_line(wparam));
    case HVX_TVM_FIRST_VISIBLE_LINE: return hvx_backend_text_first_visible_line(view);
    case HVX_TVM_SCROLL_POSITION:
    case HVX_TVM_SCROLL_POSITION_TOO: return hvx_backend_text_scroll_position(view);
    default: return 0;
  }
}
