// JOTTER under Wine, played as a user plays it: two lines typed into the
// note, saved through the Save As request and read back from the file, an
// edit let go through the save question, the file opened again through the
// Open request, the Find dialog with its field focused selecting the word,
// the note printed to a file, About answered and the window closed; the
// program's body returns 0. Each step runs from a timer on the program's thread, whose own loop
// (or a dialog's) dispatches it, once what it waits for is on screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <halvex.h>

#include "core/program_state.h"
#include "support/desktop.h"
#include "support/win32_file_printer.h"
#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/win32_session.h"

int __halvex_program_start();  // the module's body

namespace {

namespace fs = std::filesystem;
namespace desktop = hvxtest::desktop;

constexpr int kNote = 10;
constexpr int kFindField = 20;
constexpr int kFindNext = 21;
constexpr int kPrintToFile = 0x410;  // the print dialog's "Print to file" box

HWND main_hwnd() { return static_cast<HWND>(hvx_lookup_window_platform(g_main_window_handle)); }
HWND note() { return GetDlgItem(main_hwnd(), kNote); }

std::string text_of(HWND window) {
  char text[4096] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The edit's own text without its "\r" line-end halves: what the program
// reads and saves.
std::string program_text(HWND edit) {
  std::string text = text_of(edit);
  std::erase(text, '\r');
  return text;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the note shows selected, read from the edit itself.
std::string selected_text() {
  DWORD start = 0, end = 0;
  SendMessageA(note(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::string text = text_of(note());
  return end > start && end <= text.size() ? text.substr(start, end - start) : "";
}

HWND shown(const char* window_class, const char* caption) {
  HWND found = hvxtest::win32::find_thread_window(GetCurrentThreadId(), window_class, caption);
  return found && IsWindowVisible(found) ? found : nullptr;
}

HWND in_front(const char* window_class, const char* caption) {
  HWND found = shown(window_class, caption);
  if (!found) return nullptr;
  if (GetForegroundWindow() == found) return found;
  SetForegroundWindow(found);
  return nullptr;
}

void menu(char title, char item) {
  hvxtest::win32::key_down(VK_MENU);
  desktop::key_tap(title);
  hvxtest::win32::key_up(VK_MENU);
  desktop::key_tap(item);
}

bool main_in_front() {
  if (GetForegroundWindow() == main_hwnd()) return true;
  SetForegroundWindow(main_hwnd());
  return false;
}

HWND focused() {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) ? info.hwndFocus : nullptr;
}

// Clicks into the note until it has the keyboard focus.
bool note_focused() {
  if (focused() == note()) return true;
  hvxtest::win32::click_centre(note());
  return false;
}

// A step acts once its condition holds; the run moves on to the next.
struct Step {
  const char* what;
  std::function<bool()> act;  // false: not yet
};

std::vector<Step> g_steps;
size_t g_next = 0;
DWORD g_started = 0;

void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
  static bool busy = false;
  if (busy) return;  // a step's own key presses may dispatch this timer
  busy = true;
  if (g_next < g_steps.size() && g_steps[g_next].act()) ++g_next;
  busy = false;
  if (GetTickCount() - g_started > 90000) {
    std::fprintf(stderr, "the run stopped at step %zu: %s (the note holds \"%s\")\n", g_next,
                 g_next < g_steps.size() ? g_steps[g_next].what : "done", text_of(note()).c_str());
    ExitProcess(1);
  }
}

// Runs the program with its steps played from a timer; its body's status.
int play(std::vector<Step> steps) {
  g_steps = std::move(steps);
  g_next = 0;
  g_started = GetTickCount();
  UINT_PTR timer = SetTimer(nullptr, 0, 100, tick);
  const int status = __halvex_program_start();
  KillTimer(nullptr, timer);
  return status;
}

class JotterWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    folder = fs::temp_directory_path() / ("hvx-jotter-" + std::to_string(stamp));
    fs::create_directory(folder);
    saved = (folder / "note.txt").string();
    printed = (folder / "note.ps").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  std::string saved;
  std::string printed;
};

TEST_F(JotterWin32, WritesSavesOpensFindsPrintsAndCloses) {
  ASSERT_TRUE(hvxtest::win32::install_file_printer());
  std::string saved_text;
  bool find_field_focused = false;
  const std::vector<Step> steps = {
      {"the window in front", [] { return main_hwnd() && main_in_front(); }},
      {"two lines typed",
       [] {
         if (!note_focused()) return false;
         desktop::type("first line");
         desktop::key_tap(VK_RETURN);
         desktop::type("second line");
         return true;
       }},
      {"the note holds them on two lines",
       [] { return text_of(note()).find("first line\r\nsecond line") != std::string::npos; }},
      {"Save As picked", [] { menu('F', 'A'); return true; }},
      {"the path typed into the save request",
       [&] {
         if (!in_front("#32770", "Save As")) return false;
         desktop::type(saved.c_str());
         desktop::key_tap(VK_RETURN);
         return true;
       }},
      {"the note saved",
       [&] {
         if (shown("#32770", "Save As") || !fs::exists(saved)) return false;
         saved_text = read_file(saved);
         return !saved_text.empty();
       }},
      {"an edit", [] {
         if (!main_in_front() || !note_focused()) return false;
         desktop::type(" more");
         return true;
       }},
      {"the edit shows", [] { return text_of(note()).find("more") != std::string::npos; }},
      {"Open picked", [] { menu('F', 'O'); return true; }},
      {"the edit let go", [] {
         if (!in_front("#32770", "Save Changes?")) return false;
         HWND dont = FindWindowExA(shown("#32770", "Save Changes?"), nullptr, "Button", "Don't Save");
         if (!dont) return false;
         hvxtest::win32::click_centre(dont);
         return true;
       }},
      {"the saved file opened",
       [&] {
         if (!in_front("#32770", "Open")) return false;
         desktop::type(saved.c_str());
         desktop::key_tap(VK_RETURN);
         return true;
       }},
      {"the note read back",
       [&] { return !shown("#32770", "Open") && program_text(note()) == saved_text; }},
      {"Find picked", [] { menu('E', 'F'); return true; }},
      {"the Find field has the focus",
       [&] {
         HWND find = shown(nullptr, "Find");
         if (!find || focused() != GetDlgItem(find, kFindField)) return false;
         find_field_focused = true;
         desktop::type("second");
         return true;
       }},
      {"Find Next clicked",
       [] {
         HWND find = shown(nullptr, "Find");
         if (!find || text_of(GetDlgItem(find, kFindField)) != "second") return false;
         hvxtest::win32::click_centre(GetDlgItem(find, kFindNext));
         return true;
       }},
      {"the Find dialog gone", [] { return !shown(nullptr, "Find"); }},
      {"the word selected in the note", [] { return selected_text() == "second"; }},
      {"Print picked", [] { menu('F', 'P'); return true; }},
      {"printing to a file",
       [] {
         HWND print = in_front("#32770", "Print");
         if (!print) return false;
         if (IsDlgButtonChecked(print, kPrintToFile) != BST_CHECKED) {  // clicked until it shows
           hvxtest::win32::click_centre(GetDlgItem(print, kPrintToFile));
           return false;
         }
         PostMessageA(print, WM_COMMAND, IDOK, 0);
         return true;
       }},
      {"the print file named",
       [&] {
         if (!in_front("#32770", "Print to File")) return false;
         desktop::type(printed.c_str());
         desktop::key_tap(VK_RETURN);
         return true;
       }},
      {"the note printed", [&] { return fs::exists(printed) && fs::file_size(printed) > 0; }},
      {"the window closed", [] {
         PostMessageA(main_hwnd(), WM_CLOSE, 0, 0);  // nothing changed: it closes at once
         return true;
       }},
  };
  EXPECT_EQ(play(steps), 0);
  EXPECT_EQ(g_next, steps.size());
  EXPECT_NE(saved_text.find("first line\nsecond line"), std::string::npos) << saved_text;
  EXPECT_TRUE(find_field_focused);
  EXPECT_EQ(read_file(printed).rfind("%!PS", 0), 0u);
}

// Help > About answered by a real click; the window closes with status 0.
TEST(JotterWin32About, PicksAboutFromItsMenuAndClosesWithStatusZero) {
  bool box_seen = false;
  const std::vector<Step> steps = {
      {"the window in front", [] { return main_hwnd() && main_in_front(); }},
      {"About picked", [] { menu('H', 'A'); return true; }},
      {"the box answered",
       [&] {
         HWND box = in_front("#32770", "About Jotter");
         if (!box) return false;
         box_seen = true;
         hvxtest::win32::click_centre(GetDlgItem(box, IDOK));
         return true;
       }},
      {"the window closed", [] {
         if (shown("#32770", "About Jotter")) return false;
         PostMessageA(main_hwnd(), WM_CLOSE, 0, 0);
         return true;
       }},
  };
  EXPECT_EQ(play(steps), 0);
  EXPECT_TRUE(box_seen);
}

}  // namespace
