// Keys and mouse button 1 as a program meets them on either back end, from
// real input: the state GETKEYSTATE and the older key numbering report while
// a key is held, and the key messages a handler receives.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <halvex/input.h>
#include <halvex/window.h>

#include "contract/input/differences.h"
#include "support/desktop.h"
#include "support/handler_log.h"
#include "support/taken_text.h"
#include "support/wait.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::contract::input::kMouseButtonOneReadsWithoutAScreen;
using hvxtest::contract::input::kPollingKeysRunsTheEventLoop;
using hvxtest::contract::input::kShiftReadsAsAKey;

constexpr int kShift = 0x10, kEscape = 0x1B, kSpace = 0x20, kLeft = 0x25, kRight = 0x27, kF1 = 0x70;

std::vector<int32_t> g_key_codes;
int g_other_window_calls = 0;

int main_handler() {
  if (hvx_get_message() == HVX_MSG_KEYDOWN) g_key_codes.push_back(CODE);
  return 0;
}

int other_handler() {
  if (hvx_get_message() == HVX_MSG_KEYDOWN) ++g_other_window_calls;
  return 0;
}

// Polls as a game loop does until the key reads as wanted.
bool key_reads(int32_t vk, int32_t wanted) {
  return desktop::loop_until([vk, wanted] { return GETKEYSTATE(vk) == wanted; });
}

// The key messages the handler is to have seen for these presses, after the
// loop has run until they arrived.
std::vector<int32_t> key_messages_for(std::vector<int32_t> pressed) {
  desktop::loop_until([&] { return g_key_codes.size() >= pressed.size(); });
  return pressed;
}

// Releases what a case held, so that a failing case leaves no key down.
void release_all() {
  for (int vk : {int('A'), kLeft, kEscape, kSpace, kShift}) desktop::key_up(vk);
}

class Keyboard : public testing::Test {
 protected:
  void SetUp() override {
    main_ = hvx_openwindow(50, 50, 200, 150, 0, 0, "keys", main_handler);
    ASSERT_TRUE(desktop::focus(main_));
  }
  void TearDown() override { release_all(); }
  int32_t main_ = 0;
};

struct KeyCase {
  const char* name;
  int held;       // the key the user holds
  int32_t asked;  // what the program asks GETKEYSTATE
  bool reads;     // whether it reads as down while held
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyState : public Keyboard, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyState, DownWhileHeldAndUpAfterwards) {
  const KeyCase& c = GetParam();
  ASSERT_TRUE(key_reads(c.asked, 0));
  desktop::key_down(c.held);
  // A key that never reads is held until a later key arrives after it.
  desktop::key_down('A');
  ASSERT_TRUE(key_reads('A', 1));
  EXPECT_TRUE(key_reads(c.asked, c.reads ? 1 : 0));
  desktop::key_up('A');
  desktop::key_up(c.held);
  EXPECT_TRUE(key_reads(c.asked, 0));
}

INSTANTIATE_TEST_SUITE_P(Input, KeyState,
                         testing::Values(KeyCase{"LetterA", 'A', 65, true},
                                         KeyCase{"Space", kSpace, 32, true},
                                         KeyCase{"LeftArrow", kLeft, 37, true},
                                         KeyCase{"Escape", kEscape, 27, true},
                                         KeyCase{"Shift", kShift, 16, kShiftReadsAsAKey.mine()}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(Keyboard, HeldLetterReadsUnderItsUpperCaseCodeOnly) {
  desktop::key_down('A');
  EXPECT_TRUE(key_reads(65, 1));
  EXPECT_EQ(GETKEYSTATE(97), 0);
  EXPECT_EQ(GETKEYSTATE('B'), 0);
  EXPECT_EQ(GETKEYSTATE(kRight), 0);
  desktop::key_up('A');
  EXPECT_TRUE(key_reads(65, 0));
}

// The older key numbering: 203 is the left arrow, 205 the right, 1 Escape.
TEST_F(Keyboard, OldKeyNumberingReadsLikeTheVirtualKey) {
  desktop::key_down(kLeft);
  ASSERT_TRUE(key_reads(37, 1));
  EXPECT_EQ(HVX_KEYDOWN(203), 1);
  EXPECT_EQ(HVX_KEYDOWN(205), 0);
  desktop::key_up(kLeft);
  EXPECT_TRUE(key_reads(37, 0));
  EXPECT_EQ(HVX_KEYDOWN(203), 0);
  desktop::key_down(kEscape);
  ASSERT_TRUE(key_reads(27, 1));
  EXPECT_EQ(HVX_KEYDOWN(1), 1);
  EXPECT_EQ(HVX_KEYDOWN(27), 1);
}

TEST_F(Keyboard, KeyPressesSendMessage256WithTheVirtualKey) {
  desktop::key_tap('A');
  desktop::key_tap(kLeft);
  desktop::key_down(kEscape);
  ASSERT_TRUE(key_reads(27, 1)) << "every key press has reached the program";
  desktop::key_up(kEscape);
  EXPECT_EQ(g_key_codes, key_messages_for({65, 37, 27}));
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST_F(Keyboard, UnmappedKeysSendNoMessage) {
  desktop::key_down(kShift);
  desktop::key_tap(kF1);
  desktop::key_up(kShift);
  desktop::key_down(kSpace);  // marks the end of the sequence
  ASSERT_TRUE(key_reads(32, 1));
  desktop::key_up(kSpace);
  EXPECT_EQ(g_key_codes, key_messages_for({32}));
}

TEST_F(Keyboard, EscapeGoesToTheMainWindowWhicheverWindowHasTheFocus) {
  int32_t other = hvx_openwindow(300, 300, 150, 100, 0, 0, "other", other_handler);
  ASSERT_TRUE(desktop::focus(other));
  desktop::key_down(kEscape);
  ASSERT_TRUE(key_reads(27, 1));
  desktop::key_up(kEscape);
  EXPECT_EQ(g_key_codes, key_messages_for({27}));
  EXPECT_EQ(g_other_window_calls, 0);
}

TEST_F(Keyboard, MouseButtonOneWithoutAScreen) {
  desktop::button_down(main_, 20, 20);
  int32_t wanted = kMouseButtonOneReadsWithoutAScreen.mine() ? 1 : 0;
  desktop::loop_until([wanted] { return GETKEYSTATE(1) == wanted && HVX_2D_BTN1() == wanted; },
                      wanted ? 5000 : 50);
  EXPECT_EQ(GETKEYSTATE(1), wanted);
  EXPECT_EQ(HVX_2D_BTN1(), wanted);
  desktop::button_up();
  EXPECT_TRUE(key_reads(1, 0));
}

int g_ticks = 0;

int ticking_handler() {
  if (hvx_get_message() == HVX_MSG_TIMER) ++g_ticks;
  return 0;
}

TEST(KeyStatePolling, RunsTimersWhileThePollingLoopWaitsWhereItRunsTheLoop) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "poll", ticking_handler);
  hvxtest::call(STARTTIMER, w, 5, 1);
  bool runs = kPollingKeysRunsTheEventLoop.mine();
  EXPECT_EQ(hvxtest::wait_until([] { return GETKEYSTATE(65) == 0 && g_ticks >= 2; }, runs ? 5000 : 100),
            runs);
}

TEST(KeyStateBadInput, OutOfRangeCodesReadUp) {
  for (int32_t vk : {-1, 0, 256, 100000, -100000}) EXPECT_EQ(GETKEYSTATE(vk), 0) << vk;
}

TEST(KeyStateBadInput, NothingHeldBeforeAnyWindow) {
  for (int32_t vk : {1, 27, 65, 255}) EXPECT_EQ(GETKEYSTATE(vk), 0) << vk;
  EXPECT_EQ(HVX_KEYDOWN(1), 0);
  EXPECT_EQ(HVX_2D_BTN1(), 0);
}

}  // namespace
