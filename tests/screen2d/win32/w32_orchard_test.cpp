// ORCHARD played as a user plays it under Windows: the game runs as its own
// process, keys arrive through SendInput, and its screen is read back from
// the desktop, where its 640 x 480 frame is stretched over the display.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "support/wait.h"
#include "support/win32_key_input.h"
#include "support/win32_program_process.h"

namespace {

constexpr uint32_t kSky = 0x4682C8;     // RGB(70, 130, 200), faded in at start
constexpr uint32_t kShirt = 0x1E5AC8;   // the player's shirt
constexpr uint32_t kApple = 0xDC1E28;
constexpr int kPlayerRow = 392 + 20;    // through the shirt

// The desktop in game coordinates.
struct Screen {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const {
    // Samples the middle of the stretched pixel, away from its edges. On a 1024 wide display x =
    // 600 gives (614400 + 512) / 640 = 960, and x = 639 gives 1023, the last column.
    int sx = (x * width + width / 2) / 640, sy = (y * height + height / 2) / 480;
    // The top byte of a 32-bit desktop pixel is not colour, so it is masked off before comparing
    // with the 0xRRGGBB constants.
    return pixels[static_cast<size_t>(sy) * width + sx] & 0xFFFFFFu;
  }
};

Screen grab() {
  Screen screen;
  screen.width = GetSystemMetrics(SM_CXSCREEN);
  screen.height = GetSystemMetrics(SM_CYSCREEN);
  screen.pixels.assign(static_cast<size_t>(screen.width) * screen.height, 0);
  HDC desktop = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(desktop);
  BITMAPINFO info{};
  // The negative height asks for rows from the top down, so row 0 is the top of the desktop as
  // at() expects. At 32 bits a row has no padding, which lets one memcpy take the whole picture.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), screen.width, -screen.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, screen.width, screen.height, desktop, 0, 0, SRCCOPY);
  // GDI may batch the BitBlt; it has to be finished before the bits are read directly.
  GdiFlush();
  std::memcpy(screen.pixels.data(), bits, screen.pixels.size() * 4);
  // A bitmap still selected into a device context cannot be deleted, so the old one goes back
  // first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, desktop);
  return screen;
}

HWND game_window(DWORD pid) {
  struct Search {
    DWORD pid;
    HWND found;
  } search{pid, nullptr};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        // The process id is compared as well as the class, so a screen window left by another
        // program is not taken for the game's.
        if (owner == s->pid && IsWindowVisible(window) && lstrcmpA(name, "Halvex2DScreen") == 0)
          s->found = window;
        return s->found ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int first_x(const Screen& screen, int y, uint32_t colour) {
  for (int x = 0; x < 640; ++x)
    if (screen.at(x, y) == colour) return x;
  return -1;
}

int apple_x(const Screen& screen) {
  // Scans from the top down in steps of two rows, so with several apples on screen the highest one
  // found is the target. Starting at 40 keeps clear of the score region, which ends at row 39.
  for (int y = 40; y < 440; y += 2) {
    int x = first_x(screen, y, kApple);
    if (x >= 0) return x;
  }
  return -1;
}

// Compares pixels instead of reading digits: a difference anywhere in this 50 x 22 area counts as
// a new score.
std::vector<uint32_t> score_digits(const Screen& screen) {
  std::vector<uint32_t> region;
  for (int y = 18; y < 40; ++y)
    for (int x = 50; x < 100; ++x) region.push_back(screen.at(x, y));
  return region;
}

void tap(WORD vk) {
  hvxtest::win32::key_down(vk);
  hvxtest::win32::key_up(vk);
}

TEST(Orchard, FadesInWalksCatchesAndEndsOnEscape) {
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(hvxtest::win32::start_program(HVX_ORCHARD_PATH, &process));
  HWND window = nullptr;
  ASSERT_TRUE(hvxtest::wait_until([&] { return (window = game_window(process.dwProcessId)); }, 10000));
  // The start fade: on its way from black to the sky.
  bool between = false;
  ASSERT_TRUE(hvxtest::wait_until([&] {
    uint32_t sky = grab().at(600, 100);
    between |= sky != 0 && sky != kSky;
    return sky == kSky;
  }, 5000));
  EXPECT_TRUE(between);
  SetForegroundWindow(window);
  ASSERT_TRUE(hvxtest::wait_until([&] { return GetForegroundWindow() == window; }, 3000));

  Screen before = grab();
  ASSERT_TRUE(hvxtest::wait_until([&] { return grab().pixels != before.pixels; }, 3000));

  int start = first_x(grab(), kPlayerRow, kShirt);
  ASSERT_GE(start, 0);
  hvxtest::win32::key_down(VK_RIGHT);
  EXPECT_TRUE(hvxtest::wait_until([&] { return first_x(grab(), kPlayerRow, kShirt) >= start + 60; }, 3000));
  hvxtest::win32::key_up(VK_RIGHT);

  std::vector<uint32_t> score = score_digits(grab());
  WORD held = 0;
  bool scored = hvxtest::wait_until([&] {
    Screen now = grab();
    if (score_digits(now) != score) return true;
    int target = apple_x(now), player = first_x(now, kPlayerRow, kShirt);
    if (target < 0 && player < 0) tap(VK_SPACE);  // game over: play again
    WORD want = 0;
    if (target >= 0 && player >= 0 && target + 12 < player + 4) want = VK_LEFT;
    if (target >= 0 && player >= 0 && target + 12 > player + 20) want = VK_RIGHT;
    if (want != held) {
      if (held) hvxtest::win32::key_up(held);
      if (want) hvxtest::win32::key_down(want);
      held = want;
    }
    return false;
  }, 30000);
  if (held) hvxtest::win32::key_up(held);
  EXPECT_TRUE(scored);

  // Escape pressed as a user presses it, until the game has seen it.
  bool ended = hvxtest::wait_until([&] {
    tap(VK_ESCAPE);
    return WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0;
  }, 10000);
  DWORD status = 1;
  if (!ended) TerminateProcess(process.hProcess, 2);
  WaitForSingleObject(process.hProcess, 5000);
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_TRUE(ended);
  EXPECT_EQ(status, 0u);
}

}  // namespace
