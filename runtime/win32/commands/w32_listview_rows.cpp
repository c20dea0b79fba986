// Rows and cells of a native list view. The program's own changes are made
// with notifications muted: only the user's selection is heard.
#include <windows.h>

#include <commctrl.h>

#include <cstring>

#include "core/window/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

int g_muted = 0;

// Runs a change of the list with its notifications muted.
template <typename Change>
LRESULT muted(Change change) {
  ++g_muted;
  LRESULT result = change();
  --g_muted;
  return result;
}

LRESULT send(HWND list, UINT message, WPARAM wparam, const void* lparam) {
  return SendMessageA(list, message, wparam, reinterpret_cast<LPARAM>(lparam));
}

// A subitem is kept only under a column: missing ones are added unseen.
void ensure_column(HWND list, int column) {
  for (int next = hvx_w32_list_columns(list); next <= column; ++next) {
    LVCOLUMNA spec{};
    spec.mask = LVCF_WIDTH | LVCF_SUBITEM;
    spec.iSubItem = next;
    send(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(next), &spec);
  }
}

}  // namespace

bool hvx_w32_list_muted() { return g_muted > 0; }

int hvx_w32_list_rows(HWND list) {
  return static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
}

int hvx_w32_list_columns(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  return header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

void hvx_w32_list_insert_row(HWND list, int row, const char* text) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>(text);
  muted([&] { return send(list, LVM_INSERTITEMA, 0, &item); });
}

void hvx_w32_list_pad_to(HWND list, int row) {
  for (int rows = hvx_w32_list_rows(list); rows <= row; ++rows)
    hvx_w32_list_insert_row(list, rows, "");
}

void hvx_w32_list_set_cell(HWND list, int row, int column, const char* text) {
  if (!hvx_lv_is_column(column) || row < 0 || row >= hvx_w32_list_rows(list)) return;
  if (column > 0) ensure_column(list, column);
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text);
  muted([&] { return send(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), &item); });
}

void hvx_w32_list_cell(HWND list, int row, int column, char* text) {
  std::memset(text, 0, HVX_LV_CELL_BUFFER);
  if (!hvx_lv_is_column(column) || row < 0 || row >= hvx_w32_list_rows(list)) return;
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = static_cast<int>(HVX_LV_CELL_BUFFER);
  send(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), &item);
}

void hvx_w32_list_delete_row(HWND list, int row) {
  if (row < 0 || row >= hvx_w32_list_rows(list)) return;
  muted([&] { return SendMessageA(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0); });
}

void hvx_w32_list_clear(HWND list) {
  muted([&] { return SendMessageA(list, LVM_DELETEALLITEMS, 0, 0); });
}

void hvx_w32_list_select(HWND list, int row) {
  if (row < 0 || row >= hvx_w32_list_rows(list)) return;
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  muted([&] { return send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), &item); });
  SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

int hvx_w32_list_selected(HWND list) {
  return static_cast<int>(
      SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

int32_t hvx_w32_list_is_selected(HWND list, int32_t row) {
  if (row < 0 || row >= hvx_w32_list_rows(list)) return 0;
  return SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) ? 1 : 0;
}

int hvx_w32_list_find(HWND list, const char* text) {
  char cell[HVX_LV_CELL_BUFFER];
  int rows = hvx_w32_list_rows(list);
  for (int row = 0; row < rows; ++row) {
    hvx_w32_list_cell(list, row, 0, cell);
    if (std::strcmp(cell, text) == 0) return row;
  }
  return -1;
}
