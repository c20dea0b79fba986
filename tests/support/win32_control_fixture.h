// A program window opened before each control test; its controls are found
// by id.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include <halvex/program.h>
#include <halvex/window.h>

namespace hvxtest::win32 {

class ControlFixture : public ::testing::Test {
 protected:
  explicit ControlFixture(int32_t width = 400, int32_t height = 300)
      : width_(width), height_(height) {}

  void SetUp() override {
    window_ = hvx_openwindow(40, 40, width_, height_, 0, 0, "controls", nullptr);
    ASSERT_NE(window_, 0);
  }

  HWND control(int32_t id) const { return static_cast<HWND>(GetControlWidget(window_, id)); }

  int32_t window_ = 0;

 private:
  int32_t width_;
  int32_t height_;
};

}  // namespace hvxtest::win32
