// RAMBLER walked under Windows: rambler.exe in its own process, started in
// a folder without its media, keys through SendInput, its window read back
// from the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "support/wait.h"
#include "support/win32_key_input.h"
#include "support/win32_program_process.h"
#include "support/win32_screen_pixels.h"

namespace {

namespace win32 = hvxtest::win32;

constexpr char kTitle[] = "RAMBLER - written by the generator using hvxc";
constexpr uint32_t kSky = 0x78AAE6;
constexpr uint32_t kBadgeRing = 0xE6B428;
constexpr uint32_t kTower = 0x8CA673;

class Rambler : public testing::Test {
 protected:
  void SetUp() override {
    char elsewhere[MAX_PATH] = {};
    GetTempPathA(sizeof elsewhere, elsewhere);
    ASSERT_TRUE(win32::start_program(HVX_RAMBLER_EXE, &process_, elsewhere));
    ASSERT_TRUE(hvxtest::wait_until(
        [&] { return (window_ = FindWindowA("HVX3DWindow", kTitle)) != nullptr; }, 20000));
    ASSERT_TRUE(hvxtest::wait_until(
        [&] { return win32::screen_pixel(window_, 47, 20) == kBadgeRing; }, 10000));
  }

  void TearDown() override {
    win32::key_up(VK_UP);
    win32::key_up(VK_ESCAPE);
    win32::end_program(&process_);
  }

  // The eye above the ground sees sky along the top of the view.
  bool sky_above() const {
    int sky = 0;
    for (int x = 0; x < 800; x += 20) sky += win32::screen_pixel(window_, x, 1) == kSky;
    return sky > 20;
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

TEST_F(Rambler, WalksAboveTheGroundAndEndsWithEscape) {
  EXPECT_TRUE(sky_above());
  EXPECT_EQ(win32::screen_pixel(window_, 400, 300), kTower);

  SetForegroundWindow(window_);
  win32::key_down(VK_UP);
  EXPECT_TRUE(hvxtest::wait_until(
      [&] { return win32::screen_pixel(window_, 400, 300) != kTower; }, 5000));
  bool always_above = true;
  hvxtest::pump_for(1500, [&] { always_above &= sky_above(); });
  win32::key_up(VK_UP);
  EXPECT_TRUE(always_above);

  win32::key_down(VK_ESCAPE);
  ASSERT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0);
  win32::key_up(VK_ESCAPE);
  DWORD status = 1;
  GetExitCodeProcess(process_.hProcess, &status);
  EXPECT_EQ(status, 0u);
}

}  // namespace
