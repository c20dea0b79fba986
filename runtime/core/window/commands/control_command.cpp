// CONTROLCMD: finds the control, decides its kind and runs the command; the
// text-view commands' operand rules live here, the native operations in the
// back ends.
#include <halvex/controls.h>

#include <algorithm>
#include <cstring>

#include "core/operand_rules.h"
#include "core/window/backend.h"
#include "core/window/commands/text_view_codes.h"
#include "core/window/commands/text_view_operands.h"

namespace {

constexpr std::size_t kDefaultLineBuffer = 255;

// 0 and values that read as addresses stand for the default.
bool is_size(intptr_t value) {
  return value > 0 && static_cast<uintptr_t>(value) <= kHvxLargestNumberOperand;
}

void copy_line(void* view, const hvx_control_command& c) {
  const std::size_t size = hvx_operand_buffer_size(c.value, kDefaultLineBuffer);
  if (!c.data || size == 0) return;
  if (c.index < 0 || c.index >= hvx_backend_text_line_count(view)) {
    std::memset(c.data, 0, size);
    return;
  }
  hvx_backend_text_copy_line(view, c.index, c.data, size);
}

void select_range(void* view, const hvx_control_command& c) {
  int32_t end = is_size(c.value) ? static_cast<int32_t>(c.value) : hvx_backend_text_length(view);
  hvx_select_text_offsets(view, c.index, end);
}

intptr_t text_view_command(void* view, const hvx_control_command& c) {
  switch (c.command) {
    case HVX_TV_DELETE_SELECTION: hvx_backend_text_delete_selection(view); return 0;
    case HVX_TV_GET_LINE: copy_line(view, c); return 0;
    case HVX_TV_LINE_COUNT: return hvx_backend_text_line_count(view);
    case HVX_TV_SELECT: select_range(view, c); return 0;
    case HVX_TV_LINE_OF_OFFSET: return hvx_backend_text_line_of(view, std::max(c.index, 0));
    case HVX_TV_LINE_START: return hvx_backend_text_line_start(view, std::max(c.index, 0));
    default: return 0;
  }
}

intptr_t run(hvx_command_target target, const hvx_control_command& c) {
  switch (target.kind) {
    case hvx_command_kind::status_bar: return hvx_backend_status_bar_command(target.object, c);
    case hvx_command_kind::list_view: return hvx_backend_list_view_command(target.object, c);
    case hvx_command_kind::text_view: return text_view_command(target.object, c);
    case hvx_command_kind::single_line_edit:
      if (c.command == HVX_TV_LIMIT_TEXT) hvx_backend_limit_text(target.object, std::max(c.index, 0));
      return 0;
    default: return 0;
  }
}

}  // namespace

extern "C" {

intptr_t CONTROLCMD(int32_t window, intptr_t id, int32_t command, int32_t index, intptr_t value,
                    char* data) {
  hvx_control_record* control = hvx_find_live_control(window, hvx_operand_id(id));
  if (!control) return 0;
  return run(hvx_backend_command_target(control),
             hvx_control_command{command, index, value, data});
}

void hvx_controlcmd(void) {}

}  // extern "C"
