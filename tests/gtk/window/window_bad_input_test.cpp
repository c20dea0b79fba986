// Window entry points with hostile handles, texts and integers: the
// documented neutral result and the open window untouched; geometry beyond
// what X holds is clamped, frame edges saturate.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include <halvex/canvas.h>
#include <halvex/dialogs.h>
#include <halvex/window.h>

#include "core/stderr_capture.h"
#include "gtk/window/gtk_window.h"
#include "support/gtk_session.h"
#include "support/taken_text.h"

namespace {

const std::string kMebibyte(size_t{1} << 20, 'w');
const char* const kTexts[] = {nullptr, "", kMebibyte.c_str(), "\xff\xfe\xc3(\x80"};

using hvxtest::take;

struct Entry {
  const char* name;
  void (*call)(int32_t handle);
};

const Entry kEntries[] = {
    {"captions",
     [](int32_t h) {
       EXPECT_EQ(take(GETCAPTION(h)), "");
       for (const char* text : kTexts) {
         EXPECT_EQ(take(SETCAPTION(h, text)), "");
         EXPECT_EQ(take(SETICON(h, text)), "");
       }
     }},
    {"show_and_close",
     [](int32_t h) {
       EXPECT_EQ(hvx_showwindow(h, 1, 0), 0);
       EXPECT_EQ(hvx_showwindow(h, INT_MIN, INT_MAX), 0);
       EXPECT_EQ(hvx_closewindow(h), 0);
       hvx_rastermode(h, INT_MIN);
     }},
    {"timers",
     [](int32_t h) {
       STARTTIMER(h, INT_MAX, INT_MIN);
       STARTTIMER(h, 1, 1);
       STOPTIMER(h, INT_MAX);
     }},
    {"client_size",
     [](int32_t h) {
       int32_t left = -9, top = -9, width = -9, height = -9;
       GetClientSize(h, &left, &top, &width, &height);
       EXPECT_EQ(left, 0);
       EXPECT_EQ(top, 0);
       EXPECT_EQ(width, 640);
       EXPECT_EQ(height, 480);
       GetClientSize(h, nullptr, nullptr, nullptr, nullptr);
     }},
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class WindowsBadInput : public testing::TestWithParam<Entry> {};

// Handle 0 must not fall back to the main window.
TEST_P(WindowsBadInput, AnswerNeutrallyAndLeaveTheOpenWindow) {
  hvxtest::QuietStderr quiet;
  int32_t open = hvx_openwindow(10, 10, 200, 150, 0, 0, "open", nullptr);
  int32_t closed = hvx_openwindow(10, 10, 200, 150, 0, 0, "closed", nullptr);
  hvx_closewindow(closed);
  for (int32_t handle : {0, -1, 12345, INT_MIN, INT_MAX, closed}) {
    SCOPED_TRACE("handle " + std::to_string(handle));
    GetParam().call(handle);
  }
  EXPECT_EQ(take(GETCAPTION(open)), "open");
  EXPECT_EQ(hvx_window_closed(open), 0);
  EXPECT_EQ(hvx_window_closed(closed), 1);
  hvx_wait_gui(INT_MIN);
  EXPECT_EQ(take(GETCAPTION(open)), "open") << "no timer of the bad handles fired into it";
}

INSTANTIATE_TEST_SUITE_P(Entries, WindowsBadInput, testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// Titles of any size and encoding reach GTK as valid UTF-8.
TEST(WindowsBadInput, HostileTitlesBecomeValidText) {
  hvxtest::QuietStderr quiet;
  for (const char* title : kTexts) {
    int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, title, nullptr);
    ASSERT_NE(w, 0);
    std::string caption = take(GETCAPTION(w));
    EXPECT_TRUE(g_utf8_validate(caption.c_str(), -1, nullptr));
    EXPECT_EQ(take(SETCAPTION(w, title)), "");
    EXPECT_TRUE(g_utf8_validate(take(GETCAPTION(w)).c_str(), -1, nullptr));
    hvx_closewindow(w);
  }
}

// Before it is shown a window reports the size it asked for: the clamped one.
TEST(WindowsBadInput, GeometryBeyondWhatXHoldsIsClamped) {
  hvxtest::QuietStderr quiet;
  for (int32_t v : {INT_MAX, 40000}) {
    int32_t w = hvx_openwindow(v, v, v, v, 0, 0, "huge", nullptr);
    int32_t width = 0, height = 0;
    GetClientSize(w, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 32767);
    EXPECT_EQ(height, 32767);
    hvx_closewindow(w);
  }
}

// A dialog's template size is held to the same limit before it reaches
// GDK, so GDK has nothing to warn of.
TEST(WindowsBadInput, DialogTemplateBeyondWhatXHoldsIsClamped) {
  hvxtest::StderrCapture capture;
  int32_t dialog = hvx_createdialog(0, 60, 60, INT_MAX, INT_MAX, 0, 0, "huge", nullptr);
  ASSERT_GT(dialog, 0);
  int width = 0, height = 0;
  gtk_widget_get_size_request(hvx_gtk_content_area(hvx_gtk_toplevel(dialog)), &width, &height);
  EXPECT_EQ(width, 32767);
  EXPECT_EQ(height, 32767);
  free(SHOWDIALOG(dialog));
  EXPECT_TRUE(gtk_widget_get_visible(hvx_gtk_toplevel(dialog)));
  hvx_closedialog(dialog, 0);
  EXPECT_EQ(capture.text(), "");
}

struct FrameCase {
  const char* name;
  hvx_rect32 in, out;
};

class FrameEdges : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameEdges, SaturateInsteadOfWrapping) {
  hvxtest::QuietStderr quiet;
  hvx_rect32 rect = GetParam().in;
  ASSERT_EQ(AdjustWindowRectEx(&rect, 0, 0, 0), 1);
  const hvx_rect32& want = GetParam().out;
  EXPECT_EQ(rect.left, want.left);
  EXPECT_EQ(rect.top, want.top);
  EXPECT_EQ(rect.right, want.right);
  EXPECT_EQ(rect.bottom, want.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, FrameEdges,
    testing::Values(
        FrameCase{"ordinary", {0, 0, 100, 50}, {-8, -38, 108, 58}},
        FrameCase{"lowest", {INT_MIN, INT_MIN, INT_MIN, INT_MIN}, {INT_MIN, INT_MIN, INT_MIN + 8, INT_MIN + 8}},
        FrameCase{"highest", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX - 8, INT_MAX - 38, INT_MAX, INT_MAX}},
        FrameCase{"whole_range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameEdges, NullRectGivesZero) { EXPECT_EQ(AdjustWindowRectEx(nullptr, 0, 0, 0), 0); }

}  // namespace
