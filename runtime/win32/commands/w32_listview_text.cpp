// Text-form list commands: the rows of a one-column list are its lines.
#include "core/operand_rules.h"
#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

void place(HWND list, hvx_lv_line_place where, int line, const char* text) {
  switch (where) {
    case hvx_lv_line_place::whole: hvx_w32_list_insert_row(list, 0, text); break;
    case hvx_lv_line_place::append:
      hvx_w32_list_insert_row(list, hvx_w32_list_rows(list), text);
      break;
    case hvx_lv_line_place::replace: hvx_w32_list_set_cell(list, line, 0, text); break;
  }
}

intptr_t insert(HWND list, const hvx_control_command& c) {
  place(list, hvx_lv_insert_place(hvx_w32_list_rows(list), c.index), c.index,
        hvx_operand_text_or(c.value, c.data));
  return c.index;
}

void set_line(HWND list, const hvx_control_command& c) {
  if (hvx_lv_other_column(c.value)) return;
  place(list, hvx_lv_set_place(hvx_w32_list_rows(list), c.index), c.index,
        hvx_lv_cell_text(c.value, c.data));
}

void copy_line(HWND list, const hvx_control_command& c) {
  char line[HVX_LV_CELL_BUFFER];
  hvx_w32_list_cell(list, hvx_lv_other_column(c.value) ? -1 : c.index, 0, line);
  hvx_lv_copy_cell(c.data, line);
}

}  // namespace

intptr_t hvx_w32_text_list_command(HWND list, const hvx_control_command& c) {
  switch (c.command) {
    case HVX_LV_INSERT: return insert(list, c);
    case HVX_LV_ADD_COLUMN: return c.index;
    case HVX_LV_SET_CELL: set_line(list, c); return 0;
    case HVX_LV_GET_CELL: copy_line(list, c); return 0;
    default: return 0;
  }
}
