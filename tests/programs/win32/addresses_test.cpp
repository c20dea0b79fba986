// ADDRESSES under Windows: addresses.exe in its own process and folder runs
// on the neutral answers of the lists and pages; a real click on Save is
// answered in the status bar, and closing the window ends it with status 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/temp_folder.h"
#include "support/wait.h"
#include "support/win32_input.h"
#include "support/win32_program_process.h"

namespace {

namespace win32 = hvxtest::win32;

constexpr int kSave = 40;
constexpr int kStatusBar = 30;

// Ends the program however the test leaves.
struct Program {
  PROCESS_INFORMATION process{};
  ~Program() {
    if (!process.hProcess) return;
    TerminateProcess(process.hProcess, 0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
};

std::string status_text(HWND bar) {
  char text[128] = "";
  SendMessageA(bar, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

TEST(Addresses, OpensAnswersSaveAndClosesWithStatusZero) {
  hvxtest::TempFolder folder;
  hvxtest::write_bytes(folder.file("ann.txt"), "Likes green tea.");
  char previous[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, previous);
  SetCurrentDirectoryA(folder.path().string().c_str());
  Program program;
  const bool started = win32::start_program(HVX_ADDRESSES_EXE, &program.process);
  SetCurrentDirectoryA(previous);
  ASSERT_TRUE(started) << HVX_ADDRESSES_EXE;
  HWND window = nullptr;
  ASSERT_TRUE(hvxtest::wait_until(
      [&] { return (window = FindWindowA(nullptr, "Addresses")) && IsWindowVisible(window); },
      20000));
  HWND bar = nullptr;
  ASSERT_TRUE(hvxtest::wait_until([&] {
    bar = GetDlgItem(window, kStatusBar);
    return bar && status_text(bar) == "4 people";
  }));
  // Other windows on the shared desktop may cover the button for a while:
  // the user clicks again, which changes nothing else.
  bool answered = false;
  for (int attempt = 0; attempt < 10 && !answered; ++attempt) {
    SetForegroundWindow(window);
    win32::click_centre(GetDlgItem(window, kSave));
    answered = hvxtest::wait_until(
        [&] { return status_text(bar) == "Nothing to save for Ann Archer"; }, 500);
  }
  EXPECT_TRUE(answered) << status_text(bar);
  EXPECT_EQ(hvxtest::read_bytes(folder.file("ann.txt")), "Likes green tea.");
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(hvxtest::wait_until([&] { return !IsWindow(window); }));
  DWORD status = 7;
  EXPECT_EQ(WaitForSingleObject(program.process.hProcess, 10000), WAIT_OBJECT_0);
  GetExitCodeProcess(program.process.hProcess, &status);
  EXPECT_EQ(status, 0u);
}

}  // namespace
