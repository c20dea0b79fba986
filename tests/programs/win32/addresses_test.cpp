// ADDRESSES under Windows, used as a user uses it: addresses.exe runs in its
// own process and folder, the birthday row shows in the today colours on
// screen, a real click picks a person, the keys typed go to that person's
// page and a click on Save writes them to the person's file; closing the
// window ends the program with status 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/temp_folder.h"
#include "support/wait.h"
#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/win32_program_process.h"
#include "support/win32_screen_pixels.h"

namespace {

namespace win32 = hvxtest::win32;

constexpr int kPeople = 10;
constexpr int kSave = 40;
constexpr int kStatusBar = 30;
constexpr uint32_t kToday = 0x0F756E;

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

// The rows painted in the today colours, read down the list's right edge
// (past the texts): the first such row's top and height, 0 when none.
struct Band {
  int top = 0;
  int height = 0;
};

Band today_band(HWND list) {
  RECT area{};
  GetClientRect(list, &area);
  Band band;
  for (int y = 0; y < area.bottom; ++y) {
    bool today = win32::screen_pixel(list, area.right - 6, y) == kToday;
    if (today && band.height == 0) band.top = y;
    if (today) ++band.height;
    if (!today && band.height > 0) break;
  }
  return band;
}

// The person's page shows and has the keyboard focus.
bool focus_is_a_shown_page_of(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus)
    return false;
  char name[16] = "";
  GetClassNameA(info.hwndFocus, name, sizeof name);
  return GetParent(info.hwndFocus) == window && lstrcmpiA(name, "Edit") == 0 &&
         IsWindowVisible(info.hwndFocus);
}

void type_keys(const char* text) {
  for (const char* c = text; *c; ++c) {
    WORD vk = static_cast<WORD>(*c - 'a' + 'A');
    win32::key_down(vk);
    win32::key_up(vk);
  }
}

TEST(Addresses, BirthdayShowsNoteIsTypedSavedAndTheWindowCloses) {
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
  HWND people = GetDlgItem(window, kPeople);
  ASSERT_TRUE(people);
  // Cleo's birthday is today: the third row, one row high, and only it.
  Band band;
  ASSERT_TRUE(hvxtest::wait_until([&] { return (band = today_band(people)).height > 0; }));
  ASSERT_GT(band.top, 2 * band.height);
  RECT area{};
  GetClientRect(people, &area);
  EXPECT_NE(win32::screen_pixel(people, area.right - 6, band.top - band.height / 2), kToday);
  EXPECT_NE(win32::screen_pixel(people, area.right - 6, band.top + band.height * 3 / 2), kToday);

  // Other windows on the shared desktop may cover the list for a while:
  // the user clicks Ben again, which changes nothing else.
  const std::string ben = folder.file("ben.txt");
  bool typed = false;
  for (int attempt = 0; attempt < 10 && !typed; ++attempt) {
    SetForegroundWindow(window);
    win32::click(people, 40, band.top - band.height / 2);
    if (!hvxtest::wait_until([&] { return focus_is_a_shown_page_of(window); }, 1000)) continue;
    type_keys("hi");
    win32::click_centre(GetDlgItem(window, kSave));
    typed = hvxtest::wait_until([&] { return hvxtest::read_bytes(ben) == "hi"; }, 2000);
  }
  EXPECT_TRUE(typed) << hvxtest::read_bytes(ben) << " / " << status_text(bar);
  EXPECT_EQ(status_text(bar), "Saved Ben Brook");
  EXPECT_EQ(hvxtest::read_bytes(folder.file("ann.txt")), "Likes green tea.");
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(hvxtest::wait_until([&] { return !IsWindow(window); }));
  DWORD status = 7;
  EXPECT_EQ(WaitForSingleObject(program.process.hProcess, 10000), WAIT_OBJECT_0);
  GetExitCodeProcess(program.process.hProcess, &status);
  EXPECT_EQ(status, 0u);
}

}  // namespace
