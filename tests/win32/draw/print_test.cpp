// Printing text as a user does it under Wine: the print dialog answered by
// ticking "Print to file" and pressing Print, the file prompt by a typed
// name; the PostScript it writes is read back for its pages.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <halvex/printing.h>
#include <halvex/window.h>

#include "support/desktop.h"
#include "support/win32_file_printer.h"
#include "support/win32_input.h"
#include "support/win32_session.h"

namespace {

namespace fs = std::filesystem;
using hvxtest::win32::WindowResponder;

constexpr int kReturn = 0x0D;
constexpr int kPrintToFile = 0x410;  // the print dialog's "Print to file" box

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The dialog of the test's thread other than `not_this`, once it is up.
HWND next_dialog(DWORD thread, HWND not_this) {
  for (int tries = 0; tries < 500; ++tries) {
    HWND found = hvxtest::win32::find_thread_window(thread, "#32770", nullptr);
    if (found && found != not_this && IsWindowVisible(found)) return found;
    Sleep(20);
  }
  return nullptr;
}

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(hvxtest::win32::install_file_printer());
    window = hvx_openwindow(40, 40, 200, 100, 0, 0, "print", nullptr);
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    output = fs::temp_directory_path() / ("hvx-print-" + std::to_string(stamp) + ".ps");
  }
  void TearDown() override {
    fs::remove(output);
    hvx_closewindow(window);
  }

  // Print to a file, then the name of the file.
  int32_t print(const std::string& text) {
    const DWORD thread = GetCurrentThreadId();
    const std::string name = output.string();
    WindowResponder dialog("#32770", "Print", [&](HWND print_dialog) {
      Sleep(200);
      hvxtest::win32::click_centre(GetDlgItem(print_dialog, kPrintToFile));
      Sleep(100);
      PostMessageA(print_dialog, WM_COMMAND, IDOK, 0);
      HWND prompt = next_dialog(thread, print_dialog);
      prompted = prompt != nullptr;
      if (!prompt) return;
      SetForegroundWindow(prompt);
      Sleep(300);
      hvxtest::desktop::type(name.c_str());
      hvxtest::desktop::key_tap(kReturn);
    });
    return PrintTextToDefaultPrinter(text.c_str(), static_cast<int32_t>(text.size()));
  }

  int32_t window = 0;
  fs::path output;
  bool prompted = false;
};

TEST_F(Printing, SixtyOneLinesPrintOnTwoPagesToAFile) {
  std::string text;
  for (int line = 1; line <= 61; ++line) text += "line " + std::to_string(line) + "\r\n";
  ASSERT_EQ(print(text), 0);
  EXPECT_TRUE(prompted);
  const std::string postscript = read_all(output);
  ASSERT_EQ(postscript.rfind("%!PS", 0), 0u) << postscript.substr(0, 40);
  EXPECT_NE(postscript.find("%%Pages: 2"), std::string::npos);
}

TEST_F(Printing, CancelGivesMinusOne) {
  WindowResponder cancel("#32770", "Print",
                         [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(PrintTextToDefaultPrinter("hello", 5), -1);
  EXPECT_NE(cancel.seen(), nullptr);
}

}  // namespace
