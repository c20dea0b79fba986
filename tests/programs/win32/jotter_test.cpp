// JOTTER under Wine: the module runs its loop while a user opens Help with
// its mnemonic, picks About, answers the box by a real click and closes
// the window; and while a user types two lines and finds a word in them.
// The program's body returns 0.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include <halvex.h>

#include "core/program_state.h"
#include "support/win32_input.h"
#include "support/win32_key_input.h"
#include "support/desktop.h"
#include "support/win32_session.h"

int __halvex_program_start();  // the module's body

namespace {

HWND main_hwnd() { return static_cast<HWND>(hvx_lookup_window_platform(g_main_window_handle)); }

void tap(WORD vk) {
  hvxtest::win32::key_down(vk);
  hvxtest::win32::key_up(vk);
}

bool g_keys_sent = false;
bool g_box_seen = false;
DWORD g_started = 0;

// On the program's thread, from its own message loop: Alt+H, A once the
// window is in front, and the close once the box has been answered. A run
// that stops early ends the test.
void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
  HWND window = main_hwnd();
  if (!g_keys_sent && window && IsWindowVisible(window)) {
    if (GetForegroundWindow() != window) {
      SetForegroundWindow(window);
    } else {
      g_keys_sent = true;
      hvxtest::win32::key_down(VK_MENU);
      tap('H');
      hvxtest::win32::key_up(VK_MENU);
      tap('A');
    }
  } else if (g_box_seen && !FindWindowA("#32770", "About Jotter")) {
    PostMessageA(window, WM_CLOSE, 0, 0);  // nothing typed: it closes at once
  }
  if (GetTickCount() - g_started > 60000) {
    std::fprintf(stderr, "the run never ended (keys sent %d, box seen %d)\n", g_keys_sent,
                 g_box_seen);
    ExitProcess(1);
  }
}

TEST(JotterWin32, PicksAboutFromItsMenuAndClosesWithStatusZero) {
  // The box runs a modal loop on the program's thread: it is answered from
  // a helper thread once it is up.
  hvxtest::win32::WindowResponder box("#32770", "About Jotter", [](HWND dialog) {
    g_box_seen = true;
    Sleep(100);
    hvxtest::win32::click_centre(GetDlgItem(dialog, IDOK));
  }, 30000);
  g_started = GetTickCount();
  UINT_PTR timer = SetTimer(nullptr, 0, 100, tick);
  EXPECT_EQ(__halvex_program_start(), 0);
  KillTimer(nullptr, timer);
  EXPECT_TRUE(g_box_seen);
}

// The second run: its steps, one per tick, each waiting until it can act.
constexpr int32_t kNote = 10;
constexpr int kFindField = 20;
constexpr int kFindNext = 21;
constexpr char kTyped[] = "jotter\nfind the word here";

int g_step = 0;
std::string g_selected = "(nothing selected)";

HWND note() { return GetDlgItem(main_hwnd(), kNote); }

std::string note_text() {
  char* text = GetControlText(g_main_window_handle, kNote);
  std::string copy = text ? text : "";
  std::free(text);
  return copy;
}

// What the note shows selected, read from the edit itself.
std::string selected_text() {
  DWORD start = 0, end = 0;
  SendMessageA(note(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  char text[256] = "";
  GetWindowTextA(note(), text, sizeof text);
  return std::string(text).substr(start, end - start);
}

bool type_two_lines() {
  HWND window = main_hwnd();
  if (!window || !IsWindowVisible(window)) return false;
  if (GetForegroundWindow() != window) {
    SetForegroundWindow(window);
    return false;
  }
  hvxtest::win32::click_centre(note());
  hvxtest::desktop::type("jotter");
  tap(VK_RETURN);
  hvxtest::desktop::type("find the word here");
  return true;
}

bool open_find() {
  if (note_text() != kTyped) return false;
  hvxtest::win32::key_down(VK_MENU);
  tap('E');
  hvxtest::win32::key_up(VK_MENU);
  tap('F');
  return true;
}

bool find_word() {
  HWND dialog = FindWindowA(nullptr, "Find");
  if (!dialog || !IsWindowVisible(dialog)) return false;
  hvxtest::win32::click_centre(GetDlgItem(dialog, kFindField));
  hvxtest::desktop::type("word");
  return true;
}

bool press_find_next() {
  HWND dialog = FindWindowA(nullptr, "Find");
  char word[32] = "";
  GetWindowTextA(GetDlgItem(dialog, kFindField), word, sizeof word);
  if (std::string(word) != "word") return false;
  hvxtest::win32::click_centre(GetDlgItem(dialog, kFindNext));
  return true;
}

// The note is cleared again so that closing asks nothing.
bool read_selection_and_close() {
  if (FindWindowA(nullptr, "Find")) return false;
  g_selected = selected_text();
  hvx_setcontroltext(g_main_window_handle, kNote, "");
  PostMessageA(main_hwnd(), WM_CLOSE, 0, 0);
  return true;
}

bool (*const kSteps[])() = {type_two_lines, open_find, find_word, press_find_next,
                            read_selection_and_close};

void CALLBACK step(HWND, UINT, UINT_PTR, DWORD) {
  if (g_step < static_cast<int>(std::size(kSteps)) && kSteps[g_step]()) ++g_step;
  if (GetTickCount() - g_started > 60000) {
    std::fprintf(stderr, "the run never ended (at step %d, note \"%s\")\n", g_step,
                 note_text().c_str());
    ExitProcess(1);
  }
}

TEST(JotterWin32, ReturnBreaksTheLineAndFindSelectsTheWord) {
  g_started = GetTickCount();
  UINT_PTR timer = SetTimer(nullptr, 0, 100, step);
  EXPECT_EQ(__halvex_program_start(), 0);
  KillTimer(nullptr, timer);
  EXPECT_EQ(g_step, static_cast<int>(std::size(kSteps)));
  EXPECT_EQ(g_selected, "word");
}

}  // namespace
