// The common requests as a user answers them on either back end: a path
// typed into the file request, the save-changes question's buttons, the
// information box and the colour request, each running its own loop inside
// the program's call; unknown owners and null texts answer as for no owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <halvex/dialogs.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "contract/dialogs/differences.h"
#include "core/program_state.h"
#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;
namespace differences = hvxtest::contract::dialogs;
namespace fs = std::filesystem;

constexpr int kReturn = 0x0D;
constexpr int kEscape = 0x1B;

// The typed path comes back as the system spells it: letters may change case.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

class CommonRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = hvx_openwindow(40, 40, 300, 200, 0, 0, "owner", nullptr);
    ASSERT_TRUE(desktop::loop_until([this] { return desktop::shown(window); }));
    g_current_message = HVX_MSG_COMMAND;  // as from inside a handler
  }
  void TearDown() override {
    g_current_message = 0;
    hvx_closewindow(window);
  }
  int32_t window = 0;
};

class FileRequest : public CommonRequest {
 protected:
  void SetUp() override {
    CommonRequest::SetUp();
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    folder = fs::temp_directory_path() / ("hvx-filerequest-" + std::to_string(stamp));
    ASSERT_TRUE(fs::create_directory(folder));
    notes = (folder / "notes.txt").string();
    std::fclose(std::fopen(notes.c_str(), "w"));
  }
  void TearDown() override {
    fs::remove_all(folder);
    CommonRequest::TearDown();
  }
  fs::path folder;
  std::string notes;
};

TEST_F(FileRequest, GivesTheTypedPathAndCancelGivesEmpty) {
  const std::string start = folder.string();
  {
    desktop::DialogAnswer answer([&] {
      desktop::type(notes.c_str());
      desktop::repeat_until_dialog_answers([] { desktop::key_tap(kReturn); });
    });
    const std::string chosen =
        filerequest("Open notes", window, 1, "Text|*.txt||Other|*.x", 0, 0, start.c_str());
    EXPECT_EQ(lower(chosen), lower(notes));
    EXPECT_EQ(answer.title(), "Open notes");
  }
  {
    desktop::DialogAnswer answer([] { desktop::key_tap(kEscape); });
    EXPECT_STREQ(filerequest(nullptr, window, 1, nullptr, 0, 0, start.c_str()), "");
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(answer.title(), "Open File");
  }
}

// The name alone is typed: the request starts in the folder it is given.
TEST_F(FileRequest, SaveGivesANewPathInTheStartFolderAndMakesNoFile) {
  const std::string fresh = (folder / "fresh.txt").string();
  desktop::DialogAnswer answer([] {
    desktop::type("fresh.txt");
    desktop::repeat_until_dialog_answers([] { desktop::key_tap(kReturn); });
  });
  const std::string start = folder.string();
  const std::string chosen = filerequest(nullptr, window, 0, "Text|*.txt||", 0, 0, start.c_str());
  EXPECT_EQ(lower(chosen), lower(fresh));
  EXPECT_EQ(answer.title(), "Save File");
  EXPECT_FALSE(fs::exists(fresh)) << "the program writes the file, not the request";
}

// An owner that is no window leaves the request without one.
TEST_F(FileRequest, UnknownOwnerGivesAnOwnerlessRequest) {
  desktop::DialogAnswer answer([] { desktop::key_tap(kEscape); });
  EXPECT_STREQ(filerequest("Lost", 12345, 1, "|*.txt|Text|*.txt", 0, 0, nullptr), "");
  EXPECT_TRUE(answer.answered());
}

struct SaveAnswer {
  const char* name;
  const char* button;
  int32_t response;
};

void PrintTo(const SaveAnswer& answer, std::ostream* os) { *os << answer.name; }

class SaveChanges : public CommonRequest, public ::testing::WithParamInterface<SaveAnswer> {};

TEST_P(SaveChanges, EachButtonGivesItsResponse) {
  bool clicked = false;
  desktop::DialogAnswer answer([&] { clicked = desktop::click_dialog_button(GetParam().button); });
  EXPECT_EQ(hvx_confirm_save_changes(window, nullptr), GetParam().response);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(answer.title(), "Save Changes?");
}

const SaveAnswer kSaveAnswers[] = {
    {"Save", "Save", 1}, {"DontSave", "Don't Save", 0}, {"Cancel", "Cancel", -1}};

INSTANTIATE_TEST_SUITE_P(Buttons, SaveChanges, ::testing::ValuesIn(kSaveAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonRequest, InformationBoxInsideDeliveryShowsItsCaption) {
  desktop::DialogAnswer answer([] { desktop::key_tap(kReturn); });
  EXPECT_EQ(MESSAGEBOX(window, "All is well 100%s", "About"), 1);
  EXPECT_EQ(answer.title(), "About");
}

TEST_F(CommonRequest, ColourRequestCancelledGivesTheColourWithoutItsTopByte) {
  desktop::DialogAnswer answer([] { desktop::key_tap(kEscape); });
  EXPECT_EQ(COLORREQUEST(window, 0xFF112233u), 0x00112233u);
  EXPECT_TRUE(answer.answered());
}

TEST_F(CommonRequest, ColourRequestWithAnUnknownOwnerStillAsks) {
  desktop::DialogAnswer answer([] { desktop::key_tap(kEscape); });
  EXPECT_EQ(COLORREQUEST(-7, 0x00ABCDEFu), 0x00ABCDEFu);
  EXPECT_TRUE(answer.answered());
}

struct OutsideCall {
  const char* name;
  int32_t (*call)();
  int32_t answer;  // what the call gives where the box is shown
  const char* printed;
};

void PrintTo(const OutsideCall& call, std::ostream* os) { *os << call.name; }

const OutsideCall kOutsideCalls[] = {
    {"WithCaption", [] { return MessageBox(0, "Ready", "Start"); },
     differences::kMessageBoxAnswer.mine(), "Start: Ready\n"},
    {"WithoutCaption", [] { return messagebox(0, "Ready", ""); },
     differences::kMessageBoxAnswer.mine(), "Ready\n"},
    {"NullTextAndCaption", [] { return MessageBox(0, nullptr, nullptr); },
     differences::kMessageBoxAnswer.mine(), "\n"},
    {"Statement", [] { return MESSAGEBOX(0, "100%s done", "Copy"); }, 1, "Copy: 100%s done\n"},
};

class OutsideDelivery : public ::testing::TestWithParam<OutsideCall> {};

// Start-up code calls these before any handler runs.
TEST_P(OutsideDelivery, MessageBoxesPrintOrShow) {
  const bool prints = differences::kMessageBoxesOutsideDeliveryPrint.mine();
  desktop::DialogAnswer answer([] { desktop::key_tap(kReturn); });
  testing::internal::CaptureStderr();
  const int32_t result = GetParam().call();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, prints ? GetParam().printed : "");
  EXPECT_EQ(answer.answered(), !prints);
  EXPECT_EQ(result, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Calls, OutsideDelivery, ::testing::ValuesIn(kOutsideCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
