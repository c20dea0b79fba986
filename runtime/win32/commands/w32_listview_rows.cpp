// Rows and cells of a native list view. The program's own changes are made
// with notifications muted: only the user's selection is heard.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

constexpr UINT_PTR kBurstTimer = 0x4C56;

int g_muted = 0;
// Lists whose drawing waits for the end of the current burst of changes.
std::vector<HWND> g_held;

void CALLBACK end_burst(HWND list, UINT, UINT_PTR timer, DWORD) {
  KillTimer(list, timer);
  g_held.erase(std::remove(g_held.begin(), g_held.end(), list), g_held.end());
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  // With the rows in, the list knows its scroll bars and so its width.
  hvx_w32_list_lay_out_columns(list);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

// A list redrawn (and its scroll bar set) after every row is slow to fill:
// drawing waits until the program's burst of changes yields to the loop.
void hvx_w32_list_hold(HWND list) {
  if (std::find(g_held.begin(), g_held.end(), list) != g_held.end()) return;
  if (!SetTimer(list, kBurstTimer, USER_TIMER_MINIMUM, end_burst)) return;
  g_held.push_back(list);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
}

namespace {

// Runs a change of the list with its notifications muted.
template <typename Change>
LRESULT muted(HWND list, Change change) {
  hvx_w32_list_hold(list);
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
    if (send(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(next), &spec) >= 0)
      hvx_w32_list_column_added(list);
  }
}

}  // namespace

bool hvx_w32_list_muted() { return g_muted > 0; }

void hvx_w32_list_insert_row(HWND list, int row, const char* text) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>(text);
  if (muted(list, [&] { return send(list, LVM_INSERTITEMA, 0, &item); }) >= 0)
    hvx_w32_list_rows_now(list, hvx_w32_list_rows(list) + 1);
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
  muted(list, [&] { return send(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), &item); });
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
  if (muted(list, [&] { return SendMessageA(list, LVM_DELETEITEM, static_cast<WPARAM>(row), 0); }))
    hvx_w32_list_rows_now(list, hvx_w32_list_rows(list) - 1);
}

void hvx_w32_list_clear(HWND list) {
  muted(list, [&] { return SendMessageA(list, LVM_DELETEALLITEMS, 0, 0); });
  hvx_w32_list_rows_now(list, 0);
  hvx_w32_list_columns_unprepared(list);
}

void hvx_w32_list_select(HWND list, int row) {
  if (row < 0 || row >= hvx_w32_list_rows(list)) return;
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  muted(list, [&] { return send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), &item); });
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
