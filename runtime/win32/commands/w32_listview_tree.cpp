// Tree-form list commands: a report view with column headers.
#include <windows.h>

#include <commctrl.h>

#include "core/operand_rules.h"
#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

// Until the burst of changes ends and the columns are laid out.
constexpr int kNewColumnWidth = 40;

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

intptr_t add_column(HWND list, const hvx_control_command& c) {
  if (!hvx_lv_is_column(c.index)) return c.index;
  const char* title = hvx_operand_text_or(c.value, c.data);
  LVCOLUMNA spec{};
  spec.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  spec.pszText = const_cast<char*>(title);
  spec.iSubItem = c.index;
  spec.cx = kNewColumnWidth;
  // A column a cell already brought in gets its title; a new one comes last.
  int columns = hvx_w32_list_columns(list);
  if (c.index < columns)
    SendMessageA(list, LVM_SETCOLUMNA, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>(&spec));
  else if (SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(columns),
                        reinterpret_cast<LPARAM>(&spec)) >= 0)
    hvx_w32_list_column_added(list);
  hvx_w32_list_column_shown(list, c.index);
  return c.index;
}

}  // namespace

intptr_t hvx_w32_tree_list_command(HWND list, const hvx_control_command& c) {
  switch (c.command) {
    case HVX_LV_INSERT: return insert(list, c);
    case HVX_LV_ADD_COLUMN: return add_column(list, c);
    case HVX_LV_SET_CELL: update_cell(list, c); return 0;
    case HVX_LV_GET_CELL: copy_cell(list, c); return 0;
    case HVX_LV_COLUMN_WIDTH: hvx_w32_list_set_column_width(list, c.index, c.value); return 0;
    default: return 0;
  }
}
