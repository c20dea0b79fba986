#include "core/window/commands/list_rules.h"

#include <cstring>

#include "core/operand_rules.h"

namespace {

// Rows added by one insert at most.
constexpr int kLargestGrowth = 65536;

bool is_number(intptr_t value) { return static_cast<uintptr_t>(value) <= kHvxLargestNumberOperand; }

}  // namespace

bool hvx_lv_is_today(const char* text) {
  if (!text) return false;
  return (text[0] == '>' && text[1] == '>') || std::strstr(text, ">>> TODAY") != nullptr;
}

int hvx_lv_column_of(intptr_t value) { return is_number(value) ? static_cast<int>(value) : 0; }

bool hvx_lv_is_column(int column) { return column >= 0 && column < HVX_LV_COLUMNS; }

bool hvx_lv_within_reach(int index, int rows) {
  return index >= 0 && index - rows <= kLargestGrowth;
}

const char* hvx_lv_cell_text(intptr_t value, const char* data) {
  if (const char* given = hvx_operand_text(reinterpret_cast<uintptr_t>(data))) return given;
  const char* text = hvx_operand_text(static_cast<uintptr_t>(value));
  return text ? text : "";
}

bool hvx_lv_width_given(intptr_t value) { return value > 0 && is_number(value); }

bool hvx_lv_other_column(intptr_t value) { return value != 0 && is_number(value); }

hvx_lv_line_place hvx_lv_insert_place(int lines, int index) {
  if (lines == 0 && index <= 0) return hvx_lv_line_place::whole;
  if (index >= lines || (lines == 1 && index > 0)) return hvx_lv_line_place::append;
  return hvx_lv_line_place::replace;
}

hvx_lv_line_place hvx_lv_set_place(int lines, int index) {
  if (lines == 0 && index == 0) return hvx_lv_line_place::whole;
  if (index >= 0 && index < lines) return hvx_lv_line_place::replace;
  return hvx_lv_line_place::append;
}

void hvx_lv_copy_cell(char* data, const char* text) {
  if (!data) return;
  std::size_t length = std::strlen(text);
  if (length > HVX_LV_CELL_BUFFER - 1) length = HVX_LV_CELL_BUFFER - 1;
  std::memcpy(data, text, length);
  std::memset(data + length, 0, HVX_LV_CELL_BUFFER - length);
}
