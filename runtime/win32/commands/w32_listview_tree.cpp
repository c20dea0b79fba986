// Tree-form list commands: a report view with column headers.
#include <windows.h>

#include <commctrl.h>

#include "core/operand_rules.h"
#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

intptr_t insert(HWND list, const hvx_control_command& c) {
  int rows = hvx_w32_list_rows(list);
  if (!hvx_lv_within_reach(c.index, rows)) return -1;
  const char* text = hvx_operand_text_or(c.value, c.data);
  if (c.index == rows) {
    hvx_w32_list_insert_row(list, rows, text);
  } else {
    hvx_w32_list_pad_to(list, c.index);
    hvx_w32_list_set_cell(list, c.index, 0, text);
  }
  return c.index;
}

void update_cell(HWND list, const hvx_control_command& c) {
  if (!hvx_lv_within_reach(c.index, hvx_w32_list_rows(list))) return;
  hvx_w32_list_pad_to(list, c.index);
  hvx_w32_list_set_cell(list, c.index, hvx_lv_column_of(c.value), hvx_lv_cell_text(c.value, c.data));
}

void copy_cell(HWND list, const hvx_control_command& c) {
  char cell[HVX_LV_CELL_BUFFER];
  hvx_w32_list_cell(list, c.index, hvx_lv_column_of(c.value), cell);
  hvx_lv_copy_cell(c.data, cell);
}

}  // namespace

intptr_t hvx_w32_tree_list_command(HWND list, const hvx_control_command& c) {
  switch (c.command) {
    case HVX_LV_INSERT: return insert(list, c);
    case HVX_LV_ADD_COLUMN: return hvx_w32_tree_list_add_column(list, c);
    case HVX_LV_SET_CELL: update_cell(list, c); return 0;
    case HVX_LV_GET_CELL: copy_cell(list, c); return 0;
    case HVX_LV_COLUMN_WIDTH: hvx_w32_tree_list_column_width(list, c); return 0;
    default: return 0;
  }
}
