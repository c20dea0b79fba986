// List views over SysListView32 in report view: the tree form with column
// headers, and the text form (style bit 0x4000), one column without a
// header whose rows are its lines. Both keep their cells in the native
// control; the rules of the commands are the core's.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "core/window/backend.h"
#include "core/window/commands/list_rules.h"

bool hvx_w32_is_list_view(HWND control);
// A list made by hvx_control, of the text form when `lines`.
void hvx_w32_know_list(HWND list, bool lines);
// The window is going: its lists are forgotten, as their numbers may come
// back as other windows'.
void hvx_w32_forget_lists_of(HWND window);
// The text form is the one made without column headers.
bool hvx_w32_is_line_list(HWND list);

// Native style of a list view of the program's style argument, and what is
// set once it exists.
DWORD hvx_w32_list_view_style(int32_t style);
void hvx_w32_list_view_made(HWND list);

intptr_t hvx_w32_list_command(HWND list, const hvx_control_command& c);
// The commands on cells and columns, each form's own.
intptr_t hvx_w32_tree_list_command(HWND list, const hvx_control_command& c);
intptr_t hvx_w32_text_list_command(HWND list, const hvx_control_command& c);
int32_t hvx_w32_list_is_selected(HWND list, int32_t row);

// Rows and cells, for both forms. Changes made here raise no notification.
// The rows are counted as the library's own changes leave them (rows added
// by other means are not counted).
int hvx_w32_list_rows(HWND list);
void hvx_w32_list_rows_now(HWND list, int rows);
int hvx_w32_list_columns(HWND list);
// Every column insert of a list is counted here.
void hvx_w32_list_column_added(HWND list);
void hvx_w32_list_insert_row(HWND list, int row, const char* text);
// Appends empty rows until row exists.
void hvx_w32_list_pad_to(HWND list, int row);
void hvx_w32_list_set_cell(HWND list, int row, int column, const char* text);
// The cell's text into a buffer of HVX_LV_CELL_BUFFER bytes.
void hvx_w32_list_cell(HWND list, int row, int column, char* text);
void hvx_w32_list_delete_row(HWND list, int row);
void hvx_w32_list_clear(HWND list);
void hvx_w32_list_select(HWND list, int row);
int hvx_w32_list_selected(HWND list);
// The first row whose column 0 equals text byte for byte, or -1.
int hvx_w32_list_find(HWND list, const char* text);
// Whether the list's own changes are under way, so that they stay silent.
bool hvx_w32_list_muted();

// How a tree-form list's columns are sized, as the program and the filling
// of the list left them.
struct hvx_w32_column_sizing {
  int given;      // the width the program fixed, 0 when none
  int narrowest;  // the least width the column takes
  int natural;    // what its title and cells needed so far
  bool expand;    // whether it takes a share of the list's spare width
  bool shown;     // made by the program (other columns only hold cells)
};
struct hvx_w32_list_sizing {
  std::array<hvx_w32_column_sizing, HVX_LV_COLUMNS> columns{};
  bool prepared = false;  // filled once since it was made or cleared
};
// The sizing of a known list, or null.
hvx_w32_list_sizing* hvx_w32_list_sizing_of(HWND list);
// Commands 4 and 10 of the tree form: a column added, a column's width.
// They show once the burst of changes ends.
intptr_t hvx_w32_tree_list_add_column(HWND list, const hvx_control_command& c);
void hvx_w32_tree_list_column_width(HWND list, const hvx_control_command& c);
void hvx_w32_list_columns_unprepared(HWND list);
// Sets the native widths of a tree-form list's columns.
void hvx_w32_list_lay_out_columns(HWND list);
// Holds the list's drawing until the program's burst of changes yields to
// the loop; then the columns are laid out and the list is drawn.
void hvx_w32_list_hold(HWND list);

// Custom drawing of a list view: today rows in the today colours, bold.
LRESULT hvx_w32_list_custom_draw(NMHDR* header);
