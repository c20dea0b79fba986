// FLYOVER flown under Windows: flyover.exe in its own process, keys through
// SendInput, its window read back from the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <vector>

#include "support/settle.h"
#include "support/win32_key_input.h"
#include "support/win32_program_process.h"
#include "support/win32_screen_pixels.h"

namespace {

namespace win32 = hvxtest::win32;

class Flyover : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(win32::start_program(HVX_FLYOVER_EXE, &process_)) << HVX_FLYOVER_EXE;
    ASSERT_TRUE(hvxtest::wait_until(
        [&] { return (window_ = FindWindowA("HVX3DWindow", "FLYOVER")) != nullptr; }, 20000));
    ASSERT_TRUE(hvxtest::wait_until([&] { return text_pixels() > 10; }, 10000));
    ASSERT_TRUE(hvxtest::settles([&] { return scene(); }));
  }

  void TearDown() override {
    win32::key_up(VK_LEFT);
    win32::key_up(VK_ESCAPE);
    win32::end_program(&process_);
  }

  // White pixels where the frame rate is written (one-pixel glyph bits).
  int text_pixels() const {
    int count = 0;
    for (int y = 10; y < 18; ++y) {
      for (int x = 10; x < 64; ++x) count += win32::screen_pixel(window_, x, y) == 0xFFFFFF;
    }
    return count;
  }

  // A sparse grid over the middle of the view.
  std::vector<uint32_t> scene() const {
    std::vector<uint32_t> pixels;
    for (int y = 130; y < 370; y += 24) {
      for (int x = 8; x < 640; x += 24) pixels.push_back(win32::screen_pixel(window_, x, y));
    }
    return pixels;
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

TEST_F(Flyover, ShowsLitShapesTurnsWithLeftAndEndsWithEscape) {
  const std::vector<uint32_t> still = scene();
  const std::set<uint32_t> colours(still.begin(), still.end());
  EXPECT_GT(colours.size(), 6u);

  SetForegroundWindow(window_);
  win32::key_down(VK_LEFT);
  EXPECT_TRUE(hvxtest::wait_until([&] { return scene() != still; }, 5000));
  win32::key_up(VK_LEFT);

  win32::key_down(VK_ESCAPE);
  ASSERT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0);
  win32::key_up(VK_ESCAPE);
  DWORD status = 1;
  GetExitCodeProcess(process_.hProcess, &status);
  EXPECT_EQ(status, 0u);
}

}  // namespace
