// Control commands and messages on the text views programs make (rich and
// multi-line edits) and on single-line edits: lines, offsets, selections,
// the length limit, worked through real keys where the user would.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include <halvex/controls.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "core/window/commands/text_view_codes.h"
#include "support/desktop.h"
#include "support/handler_log.h"
#include "support/taken_text.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::take;

constexpr int32_t kView = 40;
constexpr int32_t kEdit = 41;
constexpr int kReturn = 0x0D;

// Line 0 "first" at 0, line 1 "second line" at 6, line 2 "" at 18, line 3
// "last" at 19; 23 characters.
constexpr char kLines[] = "first\nsecond line\n\nlast";


int32_t open_window(hvx_handler handler = nullptr) {
  return desktop::open_shown_window("text commands", handler);
}

std::string text_of(int32_t window, int32_t id) { return take(GetControlText(window, id)); }

intptr_t command(int32_t window, int32_t code, int32_t index, intptr_t value = 0,
                 char* data = nullptr) {
  return CONTROLCMD(window, kView, code, index, value, data);
}

// The selection, seen by deleting it.
std::string without_selection(int32_t window) {
  command(window, HVX_TV_DELETE_SELECTION, 0);
  return text_of(window, kView);
}

struct Kind {
  const char* name;
  int32_t type, style;
};

const Kind kKinds[] = {{"MultiLineEdit", 81, 0x4}, {"RichEdit", 10, 0}};

class TextView : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    window_ = open_window();
    ASSERT_EQ(hvx_control(window_, GetParam().type, kLines, 10, 10, 300, 150, GetParam().style,
                          kView),
              kView);
  }
  int32_t window_ = 0;
};

TEST_P(TextView, CountsAndLocatesLines) {
  EXPECT_EQ(command(window_, HVX_TV_LINE_COUNT, 0), 4);
  EXPECT_EQ(command(window_, HVX_TV_LINE_START, 1), 6);
  EXPECT_EQ(command(window_, HVX_TV_LINE_START, 3), 19);
  EXPECT_EQ(command(window_, HVX_TV_LINE_START, -4), 0) << "a negative line counts as 0";
  EXPECT_EQ(command(window_, HVX_TV_LINE_OF_OFFSET, 12), 1);
  EXPECT_EQ(command(window_, HVX_TV_LINE_OF_OFFSET, 18), 2);
  EXPECT_EQ(command(window_, HVX_TV_LINE_OF_OFFSET, 20), 3);
  EXPECT_EQ(command(window_, HVX_TV_LINE_OF_OFFSET, -1), 0);
  hvx_setcontroltext(window_, kView, "");
  EXPECT_EQ(command(window_, HVX_TV_LINE_COUNT, 0), 1) << "an empty text is one line";
}

TEST_P(TextView, CopiesALineIntoABufferOfTheStatedSize) {
  char buffer[300];
  std::memset(buffer, '#', sizeof buffer);
  command(window_, HVX_TV_GET_LINE, 1, 0, buffer);
  EXPECT_STREQ(buffer, "second line") << "size 0 is 255 bytes";
  std::memset(buffer, '#', sizeof buffer);
  command(window_, HVX_TV_GET_LINE, 1, 5, buffer);
  EXPECT_STREQ(buffer, "seco");
  EXPECT_EQ(buffer[5], '#') << "nothing past the stated size";
  command(window_, HVX_TV_GET_LINE, 2, 10, buffer);
  EXPECT_STREQ(buffer, "");
  for (int32_t outside : {-1, 4, 99}) {
    std::memset(buffer, '#', 10);
    command(window_, HVX_TV_GET_LINE, outside, 10, buffer);
    EXPECT_STREQ(buffer, "") << "line " << outside;
  }
  command(window_, HVX_TV_GET_LINE, 0, 10, nullptr);  // no buffer: nothing written
}

struct SelectCase {
  const char* name;
  int32_t start;
  intptr_t end;
  const char* left;
};

const SelectCase kSelections[] = {
    {"Forward", 2, 5, "fi\nsecond line\n\nlast"},
    {"Backward", 5, 2, "fi\nsecond line\n\nlast"},
    {"OnALaterLine", 6, 12, "first\n line\n\nlast"},
    {"AcrossLineEnds", 4, 20, "firsast"},
    {"ValueZeroIsTheEnd", 19, 0, "first\nsecond line\n\n"},
    {"ClampedToTheText", -3, 4000, ""},
};

class Selection : public ::testing::TestWithParam<std::tuple<Kind, SelectCase>> {};

TEST_P(Selection, CommandSelectsTheCharactersBetween) {
  const auto& [kind, c] = GetParam();
  int32_t window = open_window();
  hvx_control(window, kind.type, kLines, 10, 10, 300, 150, kind.style, kView);
  command(window, HVX_TV_SELECT, c.start, c.end);
  EXPECT_EQ(without_selection(window), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Selection, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kSelections)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_P(TextView, TypedKeysReplaceTheSelection) {
  ASSERT_TRUE(desktop::focus_control(window_, kView));
  command(window_, HVX_TV_SELECT, 6, 12);
  desktop::type("z");
  EXPECT_TRUE(desktop::loop_until([&] { return text_of(window_, kView) == "first\nz line\n\nlast"; }))
      << text_of(window_, kView);
}

TEST_P(TextView, ReturnBreaksALine) {
  hvx_setcontroltext(window_, kView, "");
  ASSERT_TRUE(desktop::focus_control(window_, kView));
  desktop::type("ab");
  desktop::key_tap(kReturn);
  desktop::type("cd");
  EXPECT_TRUE(desktop::loop_until([&] { return text_of(window_, kView) == "ab\ncd"; }))
      << text_of(window_, kView);
  EXPECT_EQ(command(window_, HVX_TV_LINE_COUNT, 0), 2);
}

TEST_P(TextView, MessagesSelectAndLocateLines) {
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1211, 3, 0, kView), 19);
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1211, -2, 0, kView), 0);
  EXPECT_TRUE(desktop::loop_until([&] { return hvx_gtk_sendmessage(window_, 1230, 0, 0, kView) == 0; }))
      << "once laid out, the first line is at the top";
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1245, 0, 0, kView), 0) << "not scrolled";
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 11, 1, 0, kView), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1051, 1, 1, kView), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 4242, 1, 0, kView), 0);
  hvx_gtk_sendmessage(window_, 1025, 12, 6, kView);
  EXPECT_EQ(without_selection(window_), "first\n line\n\nlast");
}

TEST_P(TextView, EventMaskMessageSwapsTheStoredMask) {
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1093, 1, 0x41, kView), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1093, 0, 0x99, kView), 0x41);
  EXPECT_EQ(hvx_gtk_sendmessage(window_, 1093, 0, 0, kView), 0) << "wparam 0 stored 0";
}

TEST_P(TextView, MessagesReachTheViewThroughTheHandleTable) {
  int32_t handle = hvx_hwnd_register(GetControlWidget(window_, kView));
  ASSERT_GT(handle, 0);
  EXPECT_EQ(hvx_gtk_sendmessage(handle, 1211, 1, 0, 0), 6);
  EXPECT_TRUE(desktop::loop_until([&] { return hvx_gtk_sendmessage(handle, 1230, 0, 0, 0) == 0; }));
  EXPECT_EQ(hvx_gtk_sendmessage(4095, 1211, 1, 0, 0), 0) << "an unused slot";
}

TEST_P(TextView, LengthLimitIsForSingleLineEditsOnly) {
  EXPECT_EQ(command(window_, HVX_TV_LIMIT_TEXT, 3), 0);
  ASSERT_TRUE(desktop::focus_control(window_, kView));
  hvx_setcontroltext(window_, kView, "");
  desktop::type("abcde");
  EXPECT_TRUE(desktop::loop_until([&] { return text_of(window_, kView) == "abcde"; }))
      << text_of(window_, kView);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextView, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadOnlyView, TypingChangesNothingButTheDeleteCommandWorks) {
  int32_t window = open_window();
  hvx_control(window, 136, kLines, 10, 10, 300, 150, 0x08000000, kView);
  ASSERT_TRUE(desktop::focus_control(window, kView));
  desktop::type("xyz");
  desktop::loop_for(150);
  EXPECT_EQ(text_of(window, kView), kLines);
  command(window, HVX_TV_SELECT, 0, 6);
  EXPECT_EQ(without_selection(window), "second line\n\nlast");
}

TEST(SingleLineEdit, LengthLimitStopsTypedKeysUntilLifted) {
  int32_t window = open_window(hvxtest::recording_handler);
  hvx_control(window, 81, "", 10, 10, 200, 30, 0, kEdit);
  ASSERT_TRUE(desktop::focus_control(window, kEdit));
  EXPECT_EQ(CONTROLCMD(window, kEdit, HVX_TV_LIMIT_TEXT, 2, 0, nullptr), 0);
  desktop::type("abc");
  ASSERT_TRUE(desktop::loop_until([] { return hvxtest::calls_with(HVX_MSG_COMMAND, kEdit, 0x300) >= 2; }))
      << "one per typed key";
  desktop::loop_for(100);
  EXPECT_EQ(text_of(window, kEdit), "ab");
  CONTROLCMD(window, kEdit, HVX_TV_LIMIT_TEXT, -3, 0, nullptr);  // no limit
  desktop::type("d");
  EXPECT_TRUE(desktop::loop_until([&] { return text_of(window, kEdit) == "abd"; }))
      << text_of(window, kEdit);
}

TEST(SingleLineEdit, TakesNoTextViewCommands) {
  int32_t window = open_window();
  hvx_control(window, 81, "one", 10, 10, 200, 30, 0, kEdit);
  EXPECT_EQ(CONTROLCMD(window, kEdit, HVX_TV_LINE_COUNT, 0, 0, nullptr), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window, 1211, 0, 0, kEdit), 0);
}

TEST(BadInput, UnknownClosedAndOtherControlsAnswerZero) {
  int32_t window = open_window();
  int32_t keep = hvx_openwindow(10, 10, 100, 100, 0, 0, "other", nullptr);
  hvx_control(window, 10, kLines, 10, 10, 300, 150, 0, kView);
  hvx_control(window, 128, "Go", 10, 170, 80, 30, 0, 3);
  EXPECT_EQ(CONTROLCMD(window + 50, kView, HVX_TV_LINE_COUNT, 0, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window, 555, HVX_TV_LINE_COUNT, 0, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window, kView, 12345, 1, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window, 3, HVX_TV_LINE_COUNT, 0, 0, nullptr), 0) << "a button";
  EXPECT_EQ(hvx_gtk_sendmessage(0, 1211, 1, 0, 0), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window, 1211, 1, 0, 555), 0);
  hvx_closewindow(window);
  desktop::loop_for(50);
  EXPECT_EQ(CONTROLCMD(window, kView, HVX_TV_LINE_COUNT, 0, 0, nullptr), 0);
  EXPECT_EQ(hvx_gtk_sendmessage(window, 1211, 1, 0, kView), 0);
  EXPECT_EQ(hvx_window_closed(keep), 0);
}

}  // namespace
