// Check boxes, radio buttons and combo boxes on either back end: the state
// and the chosen item the program sets and reads (raising no notification),
// what a user's click and key change and the program hears, and the neutral
// answers of other and unknown controls.
#include <gtest/gtest.h>

#include <cstdint>

#include <halvex/controls.h>
#include <halvex/window.h>

#include "contract/controls/differences.h"
#include "support/desktop.h"
#include "support/handler_log.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::calls_with;
using hvxtest::contract::controls::kRadioButtonsTurnOff;
using hvxtest::handler_calls;
using hvxtest::recording_handler;

constexpr int32_t kCheck = 1, kRadioA = 2, kRadioB = 3, kCombo = 4, kLabel = 5;
constexpr int kDown = 0x28;

class Choices : public testing::Test {
 protected:
  void SetUp() override {
    handler_calls().clear();
    window_ = hvx_openwindow(40, 40, 360, 240, 0, 0, "choices", recording_handler);
    hvx_control(window_, HVX_CTL_CHECKBOX2, "&Agree", 10, 10, 150, 24, 0, kCheck);
    hvx_control(window_, HVX_CTL_RADIO2, "One", 10, 50, 150, 24, 0, kRadioA);
    hvx_control(window_, HVX_CTL_RADIO2, "Two", 10, 90, 150, 24, 0, kRadioB);
    hvx_control(window_, HVX_CTL_COMBOBOX2, "", 180, 10, 150, 28, 0, kCombo);
    hvx_control(window_, HVX_CTL_STATIC2, "label", 180, 90, 150, 24, 0, kLabel);
    for (const char* item : {"Red", "Green", "Blue"}) AddString(window_, kCombo, item);
    ASSERT_TRUE(desktop::loop_until([this] { return desktop::shown(window_); }));
  }
  void TearDown() override { hvx_closewindow(window_); }

  int32_t window_ = 0;
};

TEST_F(Choices, TheProgramsStatesReadBackSilently) {
  EXPECT_EQ(GetState(window_, kCheck), 0);
  EXPECT_EQ(GetState(window_, kRadioA), 1) << "a radio button of its own group starts on";
  SetState(window_, kCheck, 1);
  SetState(window_, kRadioA, 0);
  SetState(window_, kRadioB, 7);  // any non-zero is on
  EXPECT_EQ(GetState(window_, kCheck), 1);
  EXPECT_EQ(GetState(window_, kRadioA), kRadioButtonsTurnOff.mine() ? 0 : 1);
  EXPECT_EQ(GetState(window_, kRadioB), 1);
  SetState(window_, kCheck, 0);
  EXPECT_EQ(GetState(window_, kCheck), 0);
  EXPECT_EQ(GetSelected(window_, kCombo), -1);
  SetSelected(window_, kCombo, 2);
  EXPECT_EQ(GetSelected(window_, kCombo), 2);
  SetSelected(window_, kCombo, -5);  // below -1: none
  EXPECT_EQ(GetSelected(window_, kCombo), -1);
  desktop::loop_for(100);
  EXPECT_EQ(calls_with(HVX_MSG_COMMAND), 0);
}

TEST_F(Choices, AUsersClickTogglesTheCheckBoxAndIsHeard) {
  desktop::click(window_, 20, 22);
  ASSERT_TRUE(desktop::loop_until([this] { return GetState(window_, kCheck) == 1; }));
  EXPECT_TRUE(desktop::loop_until([] { return calls_with(HVX_MSG_COMMAND, kCheck, 0) == 1; }));
  desktop::click(window_, 20, 22);
  EXPECT_TRUE(desktop::loop_until([this] { return GetState(window_, kCheck) == 0; }));
}

TEST_F(Choices, EachRadioButtonIsAGroupOfItsOwn) {
  SetState(window_, kRadioA, 0);
  SetState(window_, kRadioB, 0);
  desktop::click(window_, 20, 62);
  ASSERT_TRUE(desktop::loop_until([this] { return GetState(window_, kRadioA) == 1; }));
  desktop::click(window_, 20, 102);
  ASSERT_TRUE(desktop::loop_until([this] { return GetState(window_, kRadioB) == 1; }));
  EXPECT_EQ(GetState(window_, kRadioA), 1);
}

TEST_F(Choices, TheDownKeyChoosesTheNextItemAndIsHeardWithCodeOne) {
  SetSelected(window_, kCombo, 0);
  ASSERT_TRUE(desktop::focus_control(window_, kCombo));
  desktop::key_tap(kDown);
  EXPECT_TRUE(desktop::loop_until([this] { return GetSelected(window_, kCombo) == 1; }));
  EXPECT_TRUE(desktop::loop_until([] { return calls_with(HVX_MSG_COMMAND, kCombo, 1) == 1; }));
  EXPECT_EQ(calls_with(HVX_MSG_COMMAND), 1) << "only the change of the chosen item is told";
}

TEST_F(Choices, OtherAndUnknownControlsAnswerNeutrally) {
  AddString(window_, kCombo, nullptr);  // counts as ""
  AddString(window_, kLabel, "x");
  SetSelected(window_, kLabel, 0);
  SetState(window_, kLabel, 1);
  SetState(window_, kCombo, 1);
  EXPECT_EQ(GetSelected(window_, kLabel), -1);
  EXPECT_EQ(GetSelected(window_, 99), -1);
  EXPECT_EQ(GetSelected(0, kCombo), -1);
  EXPECT_EQ(GetState(window_, kLabel), 0);
  EXPECT_EQ(GetState(window_, kCombo), 0);
  EXPECT_EQ(GetState(12345, kCheck), 0);
  SetSelected(window_, kCombo, 3);  // the empty item added last
  EXPECT_EQ(GetSelected(window_, kCombo), 3);
}

}  // namespace
