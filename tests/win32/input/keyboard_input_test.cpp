// GETKEYSTATE answers from the system's key state: real input through
// SendInput, read back while it is held.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include <halvex/input.h>
#include <halvex/window.h>

#include "support/handler_log.h"
#include "support/win32_key_input.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

using hvxtest::win32::HeldKey;
using hvxtest::win32::ProgramWindow;

bool key_reads(int32_t vk, int32_t expected) {
  return hvxtest::win32::pump_until([&] { return GETKEYSTATE(vk) == expected; });
}

struct KeyCase {
  const char* name;
  WORD held;      // what the user holds
  int32_t asked;  // what the program asks GETKEYSTATE
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyState : public ::testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(window.wait_for_foreground()); }
  ProgramWindow window;
};

TEST_P(KeyState, DownWhileHeldAndUpAfterwards) {
  const KeyCase& c = GetParam();
  ASSERT_TRUE(key_reads(c.asked, 0));
  {
    HeldKey held(c.held);
    EXPECT_TRUE(key_reads(c.asked, 1));
  }
  EXPECT_TRUE(key_reads(c.asked, 0));
}

INSTANTIATE_TEST_SUITE_P(Input, KeyState,
                         ::testing::Values(KeyCase{"LetterA", 'A', 65}, KeyCase{"Space", VK_SPACE, 32},
                                           KeyCase{"LeftArrow", VK_LEFT, 37},
                                           KeyCase{"EscapeWithoutScreen", VK_ESCAPE, 27},
                                           KeyCase{"Shift", VK_SHIFT, 16},
                                           KeyCase{"MouseButtonOne", VK_LBUTTON, 1}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(Input, OtherKeysStayUpWhileOneIsHeld) {
  ProgramWindow window;
  ASSERT_TRUE(window.wait_for_foreground());
  HeldKey held('A');
  ASSERT_TRUE(key_reads(65, 1));
  EXPECT_EQ(GETKEYSTATE('B'), 0);
  EXPECT_EQ(GETKEYSTATE(VK_RIGHT), 0);
}

// The older key numbering: 203 is the left arrow, 1 is Escape.
TEST(Input, KeyDownTranslatesOldCodes) {
  ProgramWindow window;
  ASSERT_TRUE(window.wait_for_foreground());
  {
    HeldKey held(VK_LEFT);
    ASSERT_TRUE(key_reads(37, 1));
    EXPECT_EQ(HVX_KEYDOWN(203), 1);
    EXPECT_EQ(HVX_KEYDOWN(203), GETKEYSTATE(37));
    EXPECT_EQ(HVX_KEYDOWN(205), 0);
  }
  HeldKey escape(VK_ESCAPE);
  ASSERT_TRUE(key_reads(27, 1));
  EXPECT_EQ(HVX_KEYDOWN(1), 1);
  EXPECT_EQ(HVX_KEYDOWN(27), 1);
}

TEST(Input, ButtonOneThroughTheTwoDimensionalEntry) {
  ProgramWindow window;
  EXPECT_EQ(HVX_2D_BTN1(), 0);
  HeldKey held(VK_LBUTTON);
  EXPECT_TRUE(hvxtest::win32::pump_until([] { return HVX_2D_BTN1() == 1; }));
}

// Keys are polled only: no key message reaches a handler on this system.
TEST(Input, NoKeyMessagesAreDelivered) {
  ProgramWindow window(200, 100, hvxtest::recording_handler);
  ASSERT_TRUE(window.wait_for_foreground());
  SetFocus(window.hwnd());
  {
    HeldKey held(VK_ESCAPE);
    ASSERT_TRUE(key_reads(27, 1));
  }
  hvxtest::win32::pump();
  EXPECT_EQ(hvxtest::calls_with(HVX_MSG_KEYDOWN), 0);
}

TEST(Input, OutOfRangeCodesReadUp) {
  for (int32_t vk : {-1, 0, 256, 100000, -100000}) EXPECT_EQ(GETKEYSTATE(vk), 0) << vk;
}

}  // namespace
