// Finding the list behind a control, and its form. The lists made here are
// known by their window, so a command on a list asks the system nothing to
// find it.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "core/operand_rules.h"
#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

struct known_list {
  HWND list;
  bool lines;
  int columns;
  int rows;  // as the library's own changes left them
  hvx_w32_list_sizing sizing;
};

std::vector<known_list>& lists() {
  static std::vector<known_list> all;
  return all;
}

known_list* known(HWND list) {
  if (!list) return nullptr;
  for (known_list& entry : lists())
    if (entry.list == list) return &entry;
  return nullptr;
}

}  // namespace

void hvx_w32_forget_lists_of(HWND window) {
  std::vector<known_list>& all = lists();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [window](const known_list& entry) {
                             return !IsWindow(entry.list) || GetParent(entry.list) == window;
                           }),
            all.end());
}

void hvx_w32_know_list(HWND list, bool lines) { lists().push_back(known_list{list, lines, 0, 0, {}}); }

bool hvx_w32_is_list_view(HWND control) { return known(control) != nullptr; }

bool hvx_w32_is_line_list(HWND list) {
  const known_list* entry = known(list);
  return entry && entry->lines;
}

int hvx_w32_list_columns(HWND list) {
  const known_list* entry = known(list);
  return entry ? entry->columns : 0;
}

void hvx_w32_list_column_added(HWND list) {
  if (known_list* entry = known(list)) ++entry->columns;
}

hvx_w32_list_sizing* hvx_w32_list_sizing_of(HWND list) {
  known_list* entry = known(list);
  return entry ? &entry->sizing : nullptr;
}

int hvx_w32_list_rows(HWND list) {
  const known_list* entry = known(list);
  return entry ? entry->rows : 0;
}

void hvx_w32_list_rows_now(HWND list, int rows) {
  if (known_list* entry = known(list)) entry->rows = rows;
}

// Commands on rows are the same for both forms; cells and columns are each
// form's own.
intptr_t hvx_w32_list_command(HWND list, const hvx_control_command& c) {
  switch (c.command) {
    case HVX_LV_CLEAR: hvx_w32_list_clear(list); return 0;
    case HVX_LV_DELETE: hvx_w32_list_delete_row(list, c.index); return 0;
    case HVX_LV_SELECT: hvx_w32_list_select(list, c.index); return 0;
    case HVX_LV_SELECTED: return hvx_w32_list_selected(list);
    case HVX_LV_FIND: return hvx_w32_list_find(list, hvx_operand_text_or(c.value, c.data));
    case HVX_LV_COUNT: return hvx_w32_list_rows(list);
    default:
      return hvx_w32_is_line_list(list) ? hvx_w32_text_list_command(list, c)
                                        : hvx_w32_tree_list_command(list, c);
  }
}
