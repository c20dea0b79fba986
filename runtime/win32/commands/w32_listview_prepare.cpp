// Settings of the two forms when they are made, and the today rows' look.
#include <halvex/controls.h>

#include <windows.h>

#include <commctrl.h>

#include "core/window/commands/list_rules.h"
#include "win32/commands/w32_listview.h"

namespace {

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT |
                             LVS_SINGLESEL | LVS_SHOWSELALWAYS;
constexpr COLORREF kTodayBackground = RGB(0x0F, 0x75, 0x6E);
constexpr COLORREF kTodayLineBackground = RGB(0x0F, 0x76, 0x6E);
constexpr COLORREF kTodayForeground = RGB(0xFF, 0xFF, 0xFF);

// The bold face of today rows, made from the list's font once per font.
HFONT bold_of(HFONT font) {
  static HFONT base = nullptr;
  static HFONT bold = nullptr;
  if (bold && base == font) return bold;
  LOGFONTA spec{};
  if (!GetObjectA(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof spec, &spec))
    return nullptr;
  spec.lfWeight = FW_BOLD;
  if (HFONT made = CreateFontIndirectA(&spec)) {
    if (bold) DeleteObject(bold);
    base = font;
    bold = made;
  }
  return bold;
}

LRESULT paint_row(NMLVCUSTOMDRAW* draw) {
  HWND list = draw->nmcd.hdr.hwndFrom;
  char first[HVX_LV_CELL_BUFFER];
  hvx_w32_list_cell(list, static_cast<int>(draw->nmcd.dwItemSpec), 0, first);
  if (!hvx_lv_is_today(first)) return CDRF_DODEFAULT;
  draw->clrText = kTodayForeground;
  draw->clrTextBk = hvx_w32_is_line_list(list) ? kTodayLineBackground : kTodayBackground;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0));
  if (HFONT bold = bold_of(font)) SelectObject(draw->nmcd.hdc, bold);
  return CDRF_NEWFONT;
}

}  // namespace

DWORD hvx_w32_list_view_style(int32_t style) {
  return (style & HVX_LV_TEXTLIST) ? kListStyle | LVS_NOCOLUMNHEADER : kListStyle;
}

void hvx_w32_list_view_made(HWND list) {
  bool lines = (GetWindowLongA(list, GWL_STYLE) & LVS_NOCOLUMNHEADER) != 0;
  hvx_w32_know_list(list, lines);
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  if (!lines) return;
  // The text form's one column spans the list.
  RECT area{};
  GetClientRect(list, &area);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_SUBITEM;
  column.cx = area.right - area.left;
  if (SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column)) >= 0)
    hvx_w32_list_column_added(list);
}

LRESULT hvx_w32_list_custom_draw(NMHDR* header) {
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: return paint_row(draw);
    default: return CDRF_DODEFAULT;
  }
}
