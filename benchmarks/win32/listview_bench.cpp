// Filling a three-column tree-form list with 10,000 rows through CONTROLCMD
// (command 3, then 5 twice) against the same rows put into a report-view
// SysListView32 of the same style with LVM_INSERTITEM and LVM_SETITEMTEXT
// directly, its drawing held meanwhile as a careful program does (the
// library holds it for a burst of changes); both lists are on screen and
// are painted after each fill.
// Run: wine build/windows/benchmarks/listview_bench.exe (on a display)
// Compare BM_FillList_Library with BM_FillList_Native.
#include <windows.h>

#include <commctrl.h>

#include <benchmark/benchmark.h>

#include <cstdint>

#include <halvex.h>

#include "list_rows.h"

namespace {

constexpr int32_t kList = 10;
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT |
                             LVS_SINGLESEL | LVS_SHOWSELALWAYS;

using hvxbench::kRows;
using hvxbench::Row;
using hvxbench::rows;

void pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

int32_t library_list() {
  static int32_t window = 0;
  if (window) return window;
  window = hvx_openwindow(20, 20, 640, 480, 0, 0, "library", nullptr);
  hvx_control(window, 11, "", 10, 10, 600, 400, 0, kList);
  for (int32_t c = 0; c < 3; ++c)
    CONTROLCMD(window, kList, 4, c, reinterpret_cast<intptr_t>(c == 0 ? "Name" : "Column"), nullptr);
  pump();
  return window;
}

HWND native_list() {
  static HWND list = nullptr;
  if (list) return list;
  HWND window = CreateWindowExA(0, "STATIC", "native", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                640, 480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // The list class is the common controls' (not linked, as in the library).
  using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  if (auto init = reinterpret_cast<Init>(reinterpret_cast<void*>(
          GetProcAddress(LoadLibraryA("comctl32.dll"), "InitCommonControlsEx")))) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    init(&classes);
  }
  list = CreateWindowExA(0, WC_LISTVIEWA, "", kListStyle, 10, 10, 600, 400, window, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  for (int c = 0; c < 3; ++c) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(c == 0 ? "Name" : "Column");
    column.cx = 200;
    column.iSubItem = c;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
  }
  pump();
  return list;
}

void set_text(HWND list, int row, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void BM_FillList_Library(benchmark::State& state) {
  int32_t window = library_list();
  for (auto _ : state) {
    hvxbench::fill_through_library(window, kList);
    pump();
  }
}

void BM_FillList_Native(benchmark::State& state) {
  HWND list = native_list();
  for (auto _ : state) {
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    for (int i = 0; i < kRows; ++i) {
      const Row& row = rows()[static_cast<std::size_t>(i)];
      LVITEMA item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      item.pszText = const_cast<char*>(row.name.c_str());
      SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
      set_text(list, i, 1, row.phone);
      set_text(list, i, 2, row.born);
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
    pump();
  }
}

BENCHMARK(BM_FillList_Library)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillList_Native)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
