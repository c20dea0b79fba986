// RECT on a program window against the same fill and outline drawn with
// GDI straight into a memory bitmap of the window's size.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <halvex/canvas.h>
#include <halvex/window.h>

namespace {

// One rectangle is filled and outlined per iteration, through the library on a real window or
// through GDI on an off-screen bitmap. Both take their positions from the same two functions and
// use the same size and colours.
constexpr int kWidth = 480;
constexpr int kHeight = 680;
constexpr int kRectWidth = 40;
constexpr int kRectHeight = 24;
constexpr uint32_t kOutline = 0x00FF00;
constexpr uint32_t kFill = 0x202080;

// Rectangles walk over the window like a game scene's sprites do.
int rect_x(int64_t i) { return static_cast<int>((i * 37) % (kWidth - kRectWidth)); }
// The modulus leaves room for the rectangle's height: i = 13 gives 689 % 656 = 33.
int rect_y(int64_t i) { return static_cast<int>((i * 53) % (kHeight - kRectHeight)); }

void pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

void BM_LibraryRect(benchmark::State& state) {
  int32_t window = hvx_openwindow(20, 20, kWidth, kHeight, 0, 0, "bench", nullptr);
  hvx_setwindowcolor(window, 0x000000);
  pump();
  int64_t i = 0;
  for (auto _ : state) {
    hvx_rect(window, rect_x(i), rect_y(i), kRectWidth, kRectHeight, kOutline, kFill);
    ++i;
  }
  hvx_closewindow(window);
}
BENCHMARK(BM_LibraryRect);

// What RECT does by hand: fill and outline in a memory bitmap, then the
// changed area copied to the window.
void BM_GdiMemoryRect(benchmark::State& state) {
  HWND window = CreateWindowExA(0, "STATIC", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                kWidth, kHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  pump();
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
  int64_t i = 0;
  for (auto _ : state) {
    int x = rect_x(i), y = rect_y(i);
    RECT area{x, y, x + kRectWidth, y + kRectHeight};
    HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x20, 0x80));
    FillRect(memory, &area, brush);
    DeleteObject(brush);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x00, 0xFF, 0x00));
    HGDIOBJ old_pen = SelectObject(memory, pen);
    HGDIOBJ old_brush = SelectObject(memory, GetStockObject(NULL_BRUSH));
    Rectangle(memory, area.left, area.top, area.right, area.bottom);
    SelectObject(memory, old_brush);
    SelectObject(memory, old_pen);
    DeleteObject(pen);
    HDC window_dc = GetDC(window);
    BitBlt(window_dc, x, y, kRectWidth, kRectHeight, memory, x, y, SRCCOPY);
    ReleaseDC(window, window_dc);
    ++i;
  }
  SelectObject(memory, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  DestroyWindow(window);
}
BENCHMARK(BM_GdiMemoryRect);

}  // namespace

BENCHMARK_MAIN();
