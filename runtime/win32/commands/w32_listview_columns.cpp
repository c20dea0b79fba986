// The widths of a tree-form list's columns, laid out as the other back end
// lays out its tree view: each column asks for the width the program gave
// it, or else for what its title and cells need (at least 40 pixels), and
// what is left of the list's width is shared equally by the expanding
// columns (or goes to the last column when none expands). Filling a list
// makes every column expand again, once after it is made or cleared.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "core/operand_rules.h"
#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

constexpr int kNarrowestColumn = 40;
// The margins around a title in the header, and around a cell's text.
constexpr int kTextMargins = 12;

int text_width(HWND list, const char* text) {
  return static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text))) +
         kTextMargins;
}

// The width of a column's title as its header shows it.
int title_width(HWND list, int column) {
  char title[HVX_LV_CELL_BUFFER] = "";
  LVCOLUMNA spec{};
  spec.mask = LVCF_TEXT;
  spec.pszText = title;
  spec.cchTextMax = static_cast<int>(sizeof title);
  SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&spec));
  return text_width(list, title);
}

// What the cells on show need: measuring every row of a long list would
// cost more than filling it.
int cells_width(HWND list, int column) {
  int first = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
  int end = std::min(hvx_w32_list_rows(list),
                     first + static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0)) + 1);
  int widest = 0;
  char cell[HVX_LV_CELL_BUFFER];
  for (int row = std::max(first, 0); row < end; ++row) {
    hvx_w32_list_cell(list, row, column, cell);
    widest = std::max(widest, text_width(list, cell));
  }
  return widest;
}

// What the title and cells need; a column only ever grows.
int natural_width(HWND list, int column, hvx_w32_column_sizing& sizing) {
  sizing.natural = std::max({sizing.natural, cells_width(list, column), title_width(list, column)});
  return sizing.natural;
}

int request_of(HWND list, int column, hvx_w32_column_sizing& sizing) {
  int wanted = sizing.given > 0 ? sizing.given : natural_width(list, column, sizing);
  return std::max(wanted, sizing.narrowest);
}

void lay_out(HWND list, hvx_w32_list_sizing& sizes) {
  std::array<int, HVX_LV_COLUMNS> widths{};
  int requested = 0, expanding = 0, last = -1;
  for (int column = 0; column < HVX_LV_COLUMNS; ++column) {
    hvx_w32_column_sizing& sizing = sizes.columns[static_cast<std::size_t>(column)];
    if (!sizing.shown) continue;
    widths[static_cast<std::size_t>(column)] = request_of(list, column, sizing);
    requested += widths[static_cast<std::size_t>(column)];
    expanding += sizing.expand ? 1 : 0;
    last = column;
  }
  if (last < 0) return;
  RECT area{};
  GetClientRect(list, &area);
  int extra = std::max(0, static_cast<int>(area.right) - requested);
  int share = expanding > 0 ? extra / expanding : 0;
  for (int column = 0; column <= last; ++column) {
    const hvx_w32_column_sizing& sizing = sizes.columns[static_cast<std::size_t>(column)];
    if (!sizing.shown) continue;
    int& width = widths[static_cast<std::size_t>(column)];
    // The last expanding column takes what the shares leave over.
    if (sizing.expand) {
      int given = --expanding == 0 ? extra : share;
      width += given;
      extra -= given;
    } else if (expanding == 0 && column == last) {
      width += extra;
    }
    SendMessageA(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), width);
  }
}

void show_column(HWND list, int column) {
  hvx_w32_list_sizing* sizes = hvx_w32_list_sizing_of(list);
  if (!sizes || !hvx_lv_is_column(column)) return;
  sizes->columns[static_cast<std::size_t>(column)] =
      hvx_w32_column_sizing{0, kNarrowestColumn, 0, true, true};
  hvx_w32_list_hold(list);
}

int shown_columns(const hvx_w32_list_sizing& sizes) {
  return static_cast<int>(std::count_if(sizes.columns.begin(), sizes.columns.end(),
                                        [](const hvx_w32_column_sizing& c) { return c.shown; }));
}

}  // namespace

intptr_t hvx_w32_tree_list_add_column(HWND list, const hvx_control_command& c) {
  if (!hvx_lv_is_column(c.index)) return c.index;
  const char* title = hvx_operand_text_or(c.value, c.data);
  LVCOLUMNA spec{};
  spec.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  spec.pszText = const_cast<char*>(title);
  spec.iSubItem = c.index;
  spec.cx = kNarrowestColumn;  // until the columns are laid out
  // A column a cell already brought in gets its title; a new one comes last.
  int columns = hvx_w32_list_columns(list);
  int position = std::min(c.index, columns);
  if (c.index < columns)
    SendMessageA(list, LVM_SETCOLUMNA, static_cast<WPARAM>(c.index), reinterpret_cast<LPARAM>(&spec));
  else if (SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(columns),
                        reinterpret_cast<LPARAM>(&spec)) >= 0)
    hvx_w32_list_column_added(list);
  else
    return c.index;
  show_column(list, position);
  return c.index;
}

void hvx_w32_tree_list_column_width(HWND list, const hvx_control_command& c) {
  hvx_w32_list_sizing* sizes = hvx_w32_list_sizing_of(list);
  if (!sizes || !hvx_lv_is_column(c.index) || !sizes->columns[static_cast<std::size_t>(c.index)].shown)
    return;
  hvx_w32_column_sizing& sizing = sizes->columns[static_cast<std::size_t>(c.index)];
  bool given = hvx_lv_width_given(c.value);
  if (given && shown_columns(*sizes) > 1) {
    sizing.given = static_cast<int>(c.value);
    sizing.expand = false;
  } else {
    sizing.expand = true;
    if (given) sizing.narrowest = static_cast<int>(c.value);
  }
  hvx_w32_list_hold(list);
}

void hvx_w32_list_columns_unprepared(HWND list) {
  if (hvx_w32_list_sizing* sizes = hvx_w32_list_sizing_of(list)) sizes->prepared = false;
}

void hvx_w32_list_lay_out_columns(HWND list) {
  hvx_w32_list_sizing* sizes = hvx_w32_list_sizing_of(list);
  if (!sizes || hvx_w32_is_line_list(list)) return;
  if (!sizes->prepared && hvx_w32_list_rows(list) > 0) {
    for (hvx_w32_column_sizing& sizing : sizes->columns) sizing.expand = true;
    sizes->prepared = true;
  }
  lay_out(list, *sizes);
}
