// Control text as the program sets and reads it on either back end, what a
// user types into edits, and the neutral answers for unknown and closed
// windows' controls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <halvex/canvas.h>
#include <halvex/controls.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "contract/controls/differences.h"
#include "support/desktop.h"
#include "support/handler_log.h"
#include "support/taken_text.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::take;
using hvxtest::contract::controls::kButtonTextReadsBack;
using hvxtest::contract::controls::kCreateControlMakesAControl;
using hvxtest::contract::controls::kWindows1252TextReadsBack;

constexpr int kReturn = 0x0D;

int32_t open_window() { return desktop::open_shown_window("control text"); }

std::string text_of(int32_t window, int32_t id) { return take(GetControlText(window, id)); }

struct TextCase {
  const char* name;
  int32_t type, style;
  const char* text;
  const char* expected;
};

class TextRoundTrip : public testing::TestWithParam<TextCase> {};

TEST_P(TextRoundTrip, ReadsBackWhatWasSet) {
  const TextCase& c = GetParam();
  int32_t window = open_window();
  ASSERT_EQ(hvx_control(window, c.type, "", 10, 10, 200, 60, c.style, 1), 1);
  hvx_setcontroltext(window, 1, c.text);
  EXPECT_EQ(text_of(window, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TextRoundTrip,
    testing::Values(TextCase{"entry", 81, 0, "typed", "typed"},
                    TextCase{"multiline", 81, 4, "one\ntwo", "one\ntwo"},
                    TextCase{"multiline_blank_lines", 129, 4, "\n\na\n", "\n\na\n"},
                    TextCase{"rich_edit", 10, 0, "rich\nlines", "rich\nlines"},
                    TextCase{"label", 130, 0, "A & B", "A & B"},
                    TextCase{"label_null_text", 130, 0, nullptr, ""},
                    TextCase{"label_spaces_kept", 130, 0, "Moves  07", "Moves  07"},
                    TextCase{"windows1252", 130, 0, "caf\xe9", kWindows1252TextReadsBack.mine()},
                    TextCase{"txt_name_is_text", 130, 0, "notes.txt", "notes.txt"},
                    TextCase{"button", 128, 0, "Go", kButtonTextReadsBack.mine() ? "Go" : ""},
                    TextCase{"button_two_lines", 128, 0, "Fe\n26 Iron",
                             kButtonTextReadsBack.mine() ? "Fe\n26 Iron" : ""},
                    TextCase{"button_null_text", 128, 0, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditText, LargeTextReachesAMultiLineEdit) {
  int32_t window = open_window();
  hvx_control(window, 81, "", 10, 10, 200, 100, 4, 1);
  std::string big(20000, 'q');
  big[9000] = '\n';
  hvx_setcontroltext(window, 1, big.c_str());
  EXPECT_EQ(text_of(window, 1), big);
}

struct TypedCase {
  const char* name;
  int32_t style;
  const char* expected;
  bool notifies;  // each change reaches the handler as 273 with code 0x300
};

class TypedLines : public testing::TestWithParam<TypedCase> {};

// Return between two typed words: a line feed in a multi-line edit (the
// style jotter uses), nothing in a single-line one. Only the single-line
// edit tells the handler of its changes.
TEST_P(TypedLines, ReadBackAsTyped) {
  int32_t window = desktop::open_shown_window("typed", hvxtest::recording_handler);
  hvx_control(window, 81, "", 10, 10, 300, 150, GetParam().style, 1);
  ASSERT_TRUE(desktop::focus_control(window, 1));
  desktop::type("one");
  desktop::key_tap(kReturn);
  desktop::type("two");
  EXPECT_TRUE(desktop::loop_until([&] { return text_of(window, 1) == GetParam().expected; }))
      << text_of(window, 1);
  EXPECT_EQ(hvxtest::calls_with(HVX_MSG_COMMAND, 1, 0x300) > 0, GetParam().notifies);
  EXPECT_EQ(hvxtest::calls_with(HVX_MSG_COMMAND) == 0, !GetParam().notifies) << "no other call";
}

INSTANTIATE_TEST_SUITE_P(Edits, TypedLines,
                         testing::Values(TypedCase{"multi_line", 0x00200004, "one\ntwo", false},
                                         TypedCase{"single_line", 0, "onetwo", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextSize, IsAlwaysEightBySixteen) {
  int32_t width = 0, height = 0;
  GetTextSize(99, "anything at all", &width, &height);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 16);
  GetTextSize(0, nullptr, nullptr, nullptr);
}

// Calls on windows and controls that do not exist.
void every_call(int32_t window, int32_t id) {
  EXPECT_EQ(hvx_control(window, 128, "x", 0, 0, 10, 10, 0, id), 0);
  EXPECT_EQ(hvx_setcontroltext(window, id, "text"), 0);
  hvx_setcontroltext(window, id, "none.png");
  hvx_setcontroltext(window, id, "none.bmp");
  hvx_setcontrolcolor(window, id, 0xFF, 0xFF00);
  SETFONT(window, "Sans", 12, 700, 1, id);
  SETFONT(window, "Sans", 12, 700, 1, 0);
  setsize(window, 1, 1, 10, 10, id);
  ENABLECONTROL(window, id, 0);
  hvx_gtk_pack_child(window, nullptr, 0, 0, 1, 1);
  EXPECT_EQ(text_of(window, id), "");
}

TEST(BadInput, UnknownWindowsAndIdsDoNothing) {
  int32_t window = open_window();
  hvx_control(window, 130, "label", 10, 10, 100, 20, 0, 1);
  every_call(9999, 1);
  every_call(0, 0);
  every_call(-3, 1);
  EXPECT_EQ(hvx_setcontroltext(window, 77, "no such control"), 0);
  EXPECT_EQ(text_of(window, 77), "");
  EXPECT_EQ(text_of(window, 1), "label");
  EXPECT_EQ(CreateControl(-1, nullptr, 0, 0, 0, 0, 0, 1) != nullptr,
            kCreateControlMakesAControl.mine());
}

TEST(BadInput, ClosedWindowsControlsAreLeftAlone) {
  int32_t window = open_window();
  int32_t keep = hvx_openwindow(10, 10, 100, 100, 0, 0, "other", nullptr);
  hvx_control(window, 130, "label", 10, 10, 100, 20, 0, 1);
  hvx_control(window, 81, "entry", 10, 40, 100, 36, 0, 2);
  hvx_control(window, 81, "lines", 10, 80, 100, 60, 4, 3);
  hvx_closewindow(window);
  desktop::loop_for(50);
  every_call(window, 1);
  every_call(window, 2);
  every_call(window, 3);
  EXPECT_EQ(hvx_window_closed(keep), 0);
}

}  // namespace
