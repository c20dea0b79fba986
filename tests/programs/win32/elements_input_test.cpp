// The memory game as a user plays it under Windows: elements.exe in its own
// process, real clicks on its tiles and buttons, the labels read back.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "support/wait.h"
#include "support/win32_input.h"
#include "support/win32_program_process.h"

namespace {

// Tests the game from outside, with mouse clicks going in and control texts coming back through
// window messages. Each test gets its own process: SetUp starts it and waits until the window is
// filled, and TearDown closes it. The process handles and the window handle are the state the
// helpers share. The program reacts in its own time, so the tests mostly poll for an expected text
// and use fixed pauses where nothing should change.
constexpr char kTitle[] = "Find how smart you are";
constexpr int kTiles = 16;
constexpr int kNewGame = 201, kPlayAgain = 202;
constexpr int kMessage = 304, kMoves = 310, kTime = 311, kPairs = 312;

class Elements : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(hvxtest::win32::start_program(HVX_ELEMENTS_EXE, &process_)) << HVX_ELEMENTS_EXE;
    // The window can be found before its controls exist, so the last tile and a button are awaited
    // as well, and then the first counter text.
    ASSERT_TRUE(hvxtest::wait_until(
        [&] {
          window_ = FindWindowA("HalvexWindowClass", kTitle);
          return window_ && tile(kTiles - 1) && control(kPlayAgain);
        },
        20000));
    ASSERT_TRUE(hvxtest::wait_until([&] { return text(kMoves) == "Moves  00"; }, 10000));
  }
  // Runs even when SetUp failed, hence the null checks. The program gets ten seconds to close by
  // itself before it is ended by force.
  void TearDown() override {
    if (!process_.hProcess) return;
    if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
      TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  HWND control(int id) const { return GetDlgItem(window_, id); }
  // Tiles 0 to 15 have the control ids 1 to 16.
  HWND tile(int index) const { return control(index + 1); }
  std::string text(int id) const {
    char buffer[256] = "";
    DWORD_PTR length = 0;
    // The timeout keeps a hung program from blocking the test; the buffer starts empty, so a
    // failed call gives an empty string.
    SendMessageTimeoutA(control(id), WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
                        SMTO_ABORTIFHUNG, 2000, &length);
    return buffer;
  }
  std::string tile_text(int index) const { return text(index + 1); }
  bool face_down(int index) const { return tile_text(index) == "?"; }
  std::string all_faces() const {
    std::string faces;
    for (int i = 0; i < kTiles; ++i) faces += "[" + tile_text(i) + "]";
    return faces;
  }
  bool all_face_down() const {
    for (int i = 0; i < kTiles; ++i)
      if (!face_down(i)) return false;
    return true;
  }

  // Clicks a tile and waits until it shows its face.
  std::string turn(int index) {
    hvxtest::win32::click_centre(tile(index));
    // A fatal assertion cannot be used in a function that returns a value, so a failure is
    // recorded and the test goes on.
    EXPECT_TRUE(hvxtest::wait_until([&] { return !face_down(index); }, 5000)) << index;
    return tile_text(index);
  }
  // With "Moves  %02d" and 3 this gives "Moves  03".
  static std::string counter(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
  }
  bool shows(int id, const std::string& expected, int timeout_ms = 5000) const {
    return hvxtest::wait_until([&] { return text(id) == expected; }, timeout_ms);
  }

  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

TEST_F(Elements, StartsWithSixteenHiddenTilesAndZeroCounters) {
  EXPECT_TRUE(all_face_down());
  EXPECT_EQ(text(kTime), "Time  00:00");
  EXPECT_EQ(text(kPairs), "Pairs found  0 / 8");
  EXPECT_EQ(text(kMessage), "Select two tiles to reveal a pair");
}

TEST_F(Elements, TurnedTileShowsSymbolNumberAndName) {
  std::string face = turn(0);
  // The line feed's index is the symbol's length: 1 for "H", 2 for "He".
  size_t line_feed = face.find('\n');
  ASSERT_NE(line_feed, std::string::npos) << face;
  EXPECT_GE(line_feed, 1u);
  EXPECT_LE(line_feed, 2u);  // one- or two-letter symbol
  EXPECT_TRUE(isdigit(static_cast<unsigned char>(face[line_feed + 1]))) << face;
  EXPECT_EQ(text(kMoves), "Moves  00");  // one tile is not a move
  hvxtest::win32::click_centre(tile(0));  // the same tile again changes nothing
  // There is no event to wait for when nothing should happen, so the test gives a wrong reaction
  // time to appear.
  hvxtest::pump_for(300, [] {});
  EXPECT_EQ(tile_text(0), face);
  EXPECT_EQ(text(kMoves), "Moves  00");
}

// Plays the whole game by memory: a mismatch is turned back, a match stays,
// the clock runs from the first tile and stops at the eighth pair, and
// "New game" deals afresh.
TEST_F(Elements, WholeGameThenNewGame) {
  std::map<int, std::string> known;  // face-down tiles already seen
  bool checked_hold = false;
  int moves = 0, pairs = 0;
  // Tiles before this index are matched or remembered. A twin is therefore either in the map or
  // still unseen further on, so a second tile can be found and one pass completes the game.
  for (int first = 0; first < kTiles; ++first) {
    if (!face_down(first)) continue;
    std::string a = turn(first);
    // Without this, a tile seen in an earlier round would find its own entry and be chosen as its
    // own twin.
    known.erase(first);
    int second = -1;
    for (const auto& [index, face] : known)
      if (face == a) second = index;
    // Runs only if no remembered twin was found, and stops at the first unseen tile.
    for (int k = first + 1; second < 0 && k < kTiles; ++k)
      if (face_down(k) && !known.count(k)) second = k;
    ASSERT_GE(second, 0);
    std::string b = turn(second);
    known.erase(second);
    EXPECT_TRUE(shows(kMoves, counter("Moves  %02d", ++moves))) << text(kMoves);
    if (a == b) {
      EXPECT_TRUE(shows(kPairs, counter("Pairs found  %d / 8", ++pairs))) << text(kPairs);
      continue;
    }
    known[first] = a;
    known[second] = b;
    // Done once, at the first mismatch. The search for a third tile needs no upper bound, because
    // the twins of the two shown tiles are still face down.
    if (!checked_hold) {
      // While a mismatch is shown no third tile turns; the clock runs.
      int third = 0;
      while (third == first || third == second || !face_down(third)) ++third;
      hvxtest::win32::click_centre(tile(third));
      hvxtest::pump_for(200, [] {});
      EXPECT_TRUE(face_down(third));
      EXPECT_TRUE(hvxtest::wait_until([&] { return text(kTime) != "Time  00:00"; }, 4000));
      checked_hold = true;
    }
    // The next round must not start earlier: a tile still face up would be skipped by the loop,
    // and clicks are ignored while the mismatch is held.
    EXPECT_TRUE(hvxtest::wait_until([&] { return face_down(first) && face_down(second); }, 5000));
  }
  ASSERT_EQ(pairs, 8);
  EXPECT_TRUE(shows(kMessage, "Table complete"));
  std::string stopped = text(kTime);
  // Longer than one second, the smallest step the clock shows, so a running clock would change.
  hvxtest::pump_for(1500, [] {});
  EXPECT_EQ(text(kTime), stopped);  // the clock stopped with the last pair

  hvxtest::win32::click_centre(control(kNewGame));
  // The click returns before the new deal is done, so two texts are awaited before the rest is
  // read directly.
  EXPECT_TRUE(shows(kMoves, "Moves  00"));
  EXPECT_TRUE(shows(kMessage, "Select two tiles to reveal a pair"));
  EXPECT_EQ(text(kTime), "Time  00:00");
  EXPECT_EQ(text(kPairs), "Pairs found  0 / 8");
  EXPECT_TRUE(all_face_down()) << all_faces();
}

TEST_F(Elements, PlayAgainDealsAfresh) {
  // One tile is turned first so that the new deal has something visible to undo.
  turn(0);
  hvxtest::win32::click_centre(control(kPlayAgain));
  EXPECT_TRUE(hvxtest::wait_until([&] { return all_face_down(); }, 5000)) << all_faces();
  EXPECT_EQ(text(kMoves), "Moves  00");
}

TEST_F(Elements, ClosingTheWindowEndsTheProgramWithStatusZero) {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0);
  // Starts at a value other than the expected one, so a failed query cannot pass as 0.
  DWORD status = 1;
  GetExitCodeProcess(process_.hProcess, &status);
  EXPECT_EQ(status, 0u);
  // TearDown then posts no message to the closed window, but still closes the process handles.
  window_ = nullptr;
}

}  // namespace
