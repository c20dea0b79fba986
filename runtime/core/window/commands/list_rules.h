// The rules a list command follows on either back end: command codes, the
// operands' meaning, how far an insert may grow a list, where a text-form
// line goes, and which rows are today rows.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int HVX_LV_COLUMNS = 8;
// Receiving buffers of command 6 hold this many bytes (the text and a zero).
inline constexpr std::size_t HVX_LV_CELL_BUFFER = 255;

// What a list command asks of either form, by its code.
enum hvx_lv_command : int32_t {
  HVX_LV_CLEAR = 0,
  HVX_LV_DELETE = 2,
  HVX_LV_INSERT = 3,
  HVX_LV_ADD_COLUMN = 4,
  HVX_LV_SET_CELL = 5,
  HVX_LV_GET_CELL = 6,
  HVX_LV_COLUMN_WIDTH = 10,
  HVX_LV_SELECT = 12,
  HVX_LV_SELECTED = 13,
  HVX_LV_FIND = 14,
  HVX_LV_COUNT = 16,
};

// A text that marks a today row: starting with ">>" or holding ">>> TODAY".
bool hvx_lv_is_today(const char* text);

// The column operand: `value` when it is a number, else column 0.
int hvx_lv_column_of(intptr_t value);
bool hvx_lv_is_column(int column);

// An insert or set at index may pad a list of `rows` rows up to it, but no
// further than a jump that would only exhaust memory.
bool hvx_lv_within_reach(int index, int rows);

// The text of a set-cell command: `data` when it is a text, else `value`,
// else "".
const char* hvx_lv_cell_text(intptr_t value, const char* data);

// A width operand of command 10: positive and a number.
bool hvx_lv_width_given(intptr_t value);

// The text form knows column 0 only: any other number names another column.
bool hvx_lv_other_column(intptr_t value);

// Where the text form puts an inserted or set line, in a list of `lines`.
enum class hvx_lv_line_place { whole, append, replace };
hvx_lv_line_place hvx_lv_insert_place(int lines, int index);
hvx_lv_line_place hvx_lv_set_place(int lines, int index);

// Copies text into a receiving buffer of HVX_LV_CELL_BUFFER bytes (nothing
// when data is null): at most the buffer less one byte, the rest zeroed.
void hvx_lv_copy_cell(char* data, const char* text);
