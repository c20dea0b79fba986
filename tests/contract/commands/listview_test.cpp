// List views as a program fills them through CONTROLCMD and a user works
// them with real clicks and keys, on either back end: rows padded up to an
// index, cells, selection and its notifications, today rows on screen, and
// the neutral answers for bad handles and out-of-range operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include <halvex/controls.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "support/desktop.h"
#include "support/handler_log.h"

namespace {

namespace desktop = hvxtest::desktop;
using hvxtest::calls_with;
using hvxtest::handler_calls;
using hvxtest::recording_handler;

constexpr int32_t kList = 50;
constexpr int kEnd = 0x23;
// Today rows of the tree form, and today lines of the text form.
constexpr uint32_t kToday = 0x0F756E;
constexpr uint32_t kTodayLine = 0x0F766E;

intptr_t text(const char* t) { return reinterpret_cast<intptr_t>(t); }

class ListView : public testing::Test {
 protected:
  void open(int32_t style) {
    handler_calls().clear();
    window_ = hvx_openwindow(40, 40, 460, 280, 0, 0, "lists", recording_handler);
    ASSERT_EQ(hvx_control(window_, 11, "", 10, 10, 420, 220, style, kList), kList);
  }
  void TearDown() override { hvx_closewindow(window_); }

  intptr_t command(int32_t code, int32_t index, intptr_t value = 0, const char* data = nullptr) {
    return CONTROLCMD(window_, kList, code, index, value, const_cast<char*>(data));
  }
  std::string cell(int row, int column) {
    char buffer[255];
    std::memset(buffer, 'x', sizeof buffer);
    CONTROLCMD(window_, kList, 6, row, column, buffer);
    return buffer;
  }
  int32_t selected() { return static_cast<int32_t>(command(13, 0)); }
  bool shown() { return desktop::loop_until([this] { return desktop::shown(window_); }); }
  void click_cell(int row, int column) {
    desktop::Area area;
    ASSERT_TRUE(desktop::list_cell(window_, kList, row, column, &area));
    desktop::click(window_, area.centre_x(), area.centre_y());
  }
  // Whether the cell's start, read across its middle, shows the colour
  // (between the letters, where they are drawn in another).
  bool shows(int row, int column, uint32_t colour) {
    desktop::Area area;
    if (!desktop::list_cell(window_, kList, row, column, &area)) return false;
    for (int x = area.x + 1; x < area.x + 40; ++x)
      if (desktop::pixel(window_, x, area.centre_y()) == colour) return true;
    return false;
  }

  int32_t window_ = 0;
};

class TreeList : public ListView {
 protected:
  void SetUp() override {
    open(0);
    for (int c = 0; c < 3; ++c) command(4, c, text(c == 0 ? "Name" : c == 1 ? "Phone" : "Born"));
  }
  void add(int row, const char* a, const char* b, const char* c) {
    command(3, row, text(a));
    command(5, row, 1, b);
    command(5, row, 2, c);
  }
};

TEST_F(TreeList, ClickSelectsDoubleClickActivatesEndGoesLast) {
  add(0, "Ann", "111", "1970-01-02");
  add(1, "Bob", "222", "1980-03-04");
  add(2, "Cy", "333", "1990-05-06");
  ASSERT_TRUE(shown());
  ASSERT_TRUE(desktop::focus(window_));
  click_cell(1, 1);
  ASSERT_TRUE(desktop::loop_until([&] { return selected() == 1; }));
  // The focus coming in may move the cursor row first: heard at least once.
  EXPECT_GE(calls_with(HVX_MSG_COMMAND, kList, -101), 1);
  EXPECT_EQ(ISSELECTED(window_, kList, 1), 1);
  EXPECT_EQ(ISSELECTED(window_, kList, 0), 0);
  handler_calls().clear();
  click_cell(1, 1);
  click_cell(1, 1);
  ASSERT_TRUE(desktop::loop_until([&] { return calls_with(HVX_MSG_COMMAND, kList, -3) == 1; }));
  desktop::key_tap(kEnd);
  ASSERT_TRUE(desktop::loop_until([&] { return selected() == 2; }));
  EXPECT_EQ(handler_calls().back().notify_code, -101);
}

TEST_F(TreeList, TodayRowIsPaintedInEveryColumnUntilPlain) {
  add(0, "Ann", "111", "1970-01-02");
  add(1, ">> Bob", "222", "1980-03-04");
  ASSERT_TRUE(shown());
  for (int column = 0; column < 3; ++column) {
    ASSERT_TRUE(desktop::loop_until([&] { return shows(1, column, kToday); })) << column;
    EXPECT_FALSE(shows(0, column, kToday));
  }
  command(5, 1, 0, "Bob");
  EXPECT_TRUE(desktop::loop_until([&] { return !shows(1, 2, kToday); }));
}

TEST_F(TreeList, RowsGrowToTheIndexAndCommandsAnswer) {
  EXPECT_EQ(command(3, 5, text("sixth")), 5);
  EXPECT_EQ(command(16, 0), 6);
  EXPECT_EQ(cell(5, 0), "sixth");
  EXPECT_EQ(cell(2, 0), "");
  EXPECT_EQ(cell(5, 9), "");
  EXPECT_EQ(cell(9, 0), "");
  EXPECT_EQ(cell(-1, 0), "");
  EXPECT_EQ(command(14, 0, text("sixth")), 5);
  EXPECT_EQ(command(14, 0, 0, "none"), -1);
  EXPECT_EQ(selected(), -1);
  command(2, 1);
  EXPECT_EQ(command(16, 0), 5);
  // A jump far past the end would only exhaust memory.
  EXPECT_EQ(command(3, 2000000000, text("far")), -1);
  command(5, 2000000000, 1, "far");
  EXPECT_EQ(command(16, 0), 5);
  command(2, -1);
  command(2, 99);
  command(6, 0);  // no buffer, nothing received
  command(12, 99);
  EXPECT_EQ(selected(), -1);
  EXPECT_EQ(command(16, 0), 5);
}

TEST_F(TreeList, CellsOfEveryColumnAndProgramSelection) {
  add(0, "Ann", "111", "1970-01-02");
  command(5, 0, 7, "eighth");
  EXPECT_EQ(cell(0, 7), "eighth");
  EXPECT_EQ(cell(0, 1), "111");
  command(5, 0, 8, "ninth");
  EXPECT_EQ(cell(0, 8), "");
  // A set past the end pads the rows up to it.
  command(5, 3, 1, "444");
  EXPECT_EQ(command(16, 0), 4);
  EXPECT_EQ(cell(3, 1), "444");
  EXPECT_EQ(cell(3, 0), "");
  // Null texts are empty texts.
  EXPECT_EQ(command(3, 4, 0, nullptr), 4);
  EXPECT_EQ(cell(4, 0), "");
  command(12, 3);
  EXPECT_EQ(selected(), 3);
  EXPECT_EQ(ISSELECTED(window_, kList, 3), 1);
  EXPECT_EQ(ISSELECTED(window_, kList, -1), 0);
  command(0, 0);
  EXPECT_EQ(command(16, 0), 0);
  EXPECT_EQ(selected(), -1);
  EXPECT_EQ(command(14, 0, text("Ann")), -1);
}

class LineList : public ListView {
 protected:
  void SetUp() override { open(0x4000); }
};

TEST_F(LineList, InsertsSetsAndSelects) {
  command(3, 0, text("one"));
  command(3, 1, text("two"));
  command(3, 7, text(">>> TODAY three"));
  EXPECT_EQ(command(16, 0), 3);
  command(5, 1, 0, "TWO");
  EXPECT_EQ(command(16, 0), 3);
  EXPECT_EQ(cell(1, 0), "TWO");
  EXPECT_EQ(cell(1, 3), "");
  EXPECT_EQ(command(14, 0, text(">>> TODAY three")), 2);
  EXPECT_EQ(selected(), -1);
  command(12, 2);
  EXPECT_EQ(selected(), 2);
  EXPECT_EQ(ISSELECTED(window_, kList, 2), 1);
  command(2, 0);
  EXPECT_EQ(cell(0, 0), "TWO");
  command(0, 0);
  EXPECT_EQ(command(16, 0), 0);
  EXPECT_EQ(selected(), -1);
}

TEST_F(LineList, ColumnsBeyondTheFirstAreIgnored) {
  EXPECT_EQ(command(4, 3, text("title")), 3);
  command(5, 0, 2, "second column");
  EXPECT_EQ(command(16, 0), 0);
  command(5, 0, 0, "first");
  command(5, 5, 0, "appended");
  EXPECT_EQ(command(16, 0), 2);
  EXPECT_EQ(cell(1, 0), "appended");
  EXPECT_EQ(command(10, 0, 80), 0);
}

TEST_F(LineList, ClickSelectsItsLine) {
  for (int i = 0; i < 3; ++i) command(3, i, text(i == 0 ? "alpha" : i == 1 ? "beta" : "gamma"));
  ASSERT_TRUE(shown());
  ASSERT_TRUE(desktop::focus(window_));
  click_cell(2, 0);
  ASSERT_TRUE(desktop::loop_until([&] { return selected() == 2; }));
  EXPECT_EQ(calls_with(HVX_MSG_COMMAND, kList, -101), 1);
}

TEST_F(LineList, TodayLineIsPainted) {
  command(3, 0, text("plain"));
  command(3, 1, text(">>> TODAY party"));
  ASSERT_TRUE(shown());
  EXPECT_TRUE(desktop::loop_until([&] { return shows(1, 0, kTodayLine); }));
  EXPECT_FALSE(shows(0, 0, kTodayLine));
}

// Column widths as the toolkit lays them out: what is left of the list's
// width beyond what the columns ask for is shared by the expanding ones.
class ColumnWidths : public TreeList {
 protected:
  void fill() {
    add(0, "Ann", "111", "1970-01-02");
    add(1, "Bob", "222", "1980-03-04");
  }
  void widths(int first, int second, int third) {
    command(10, 0, first);
    command(10, 1, second);
    command(10, 2, third);
  }
  // Runs the loop until the columns fill the list, and gives their widths.
  bool laid_out(int out[3]) {
    return shown() && desktop::loop_until([&] {
      int sum = 0;
      for (int c = 0; c < 3; ++c) sum += out[c] = desktop::list_column_width(window_, kList, c);
      return sum == desktop::list_room(window_, kList);
    });
  }
  int w_[3] = {};
};

TEST_F(ColumnWidths, GivenBeforeTheRowsTheyKeepTheirDifferencesAndShareTheRest) {
  widths(60, 200, 100);
  fill();
  // Filling the list makes the columns expand again.
  ASSERT_TRUE(desktop::loop_until([&] { return laid_out(w_) && w_[0] > 60; }));
  EXPECT_NEAR(w_[1] - w_[0], 140, 1);
  EXPECT_NEAR(w_[2] - w_[0], 40, 2);
}

TEST_F(ColumnWidths, GivenAfterTheRowsTheyStayAndTheLastColumnTakesTheRest) {
  fill();
  ASSERT_TRUE(laid_out(w_));
  widths(60, 200, 100);
  ASSERT_TRUE(desktop::loop_until([&] { return laid_out(w_) && w_[0] == 60; }));
  EXPECT_EQ(w_[1], 200);
  EXPECT_EQ(w_[2], desktop::list_room(window_, kList) - 260);
}

TEST_F(ColumnWidths, NarrowWidthsAreRaisedZeroLetsAColumnGrowAgainOthersAreIgnored) {
  fill();
  ASSERT_TRUE(laid_out(w_));
  widths(20, 200, 100);
  ASSERT_TRUE(desktop::loop_until([&] { return laid_out(w_) && w_[1] == 200; }));
  EXPECT_EQ(w_[0], 40);
  command(10, 1, 0);
  command(10, 5, 90);
  command(10, -1, 90);
  command(10, 2, 70000);  // a text, not a width: the column grows again
  ASSERT_TRUE(desktop::loop_until([&] { return laid_out(w_) && w_[1] > 200; }));
  EXPECT_EQ(w_[0], 40);
  EXPECT_GT(w_[2], 100);
}

TEST_F(ColumnWidths, WithoutWidthsEveryColumnTakesAShare) {
  fill();
  ASSERT_TRUE(laid_out(w_));
  // Each is wider than its title and cells need: three shares of the rest.
  for (int c = 0; c < 3; ++c) EXPECT_GT(w_[c], desktop::list_room(window_, kList) / 6) << c;
}

TEST(OneColumnList, ItsWidthIsTheLeastAndItSpansTheList) {
  int32_t window = hvx_openwindow(40, 40, 460, 280, 0, 0, "one", nullptr);
  ASSERT_EQ(hvx_control(window, 11, "", 10, 10, 420, 220, 0, kList), kList);
  CONTROLCMD(window, kList, 4, 0, text("Name"), nullptr);
  CONTROLCMD(window, kList, 10, 0, 100, nullptr);
  CONTROLCMD(window, kList, 3, 0, text("Ann"), nullptr);
  ASSERT_TRUE(desktop::loop_until([window] { return desktop::shown(window); }));
  EXPECT_TRUE(desktop::loop_until([window] {
    return desktop::list_column_width(window, kList, 0) == desktop::list_room(window, kList);
  }));
  EXPECT_EQ(desktop::list_column_width(window, kList, 1), -1);
  hvx_closewindow(window);
}

TEST(ListViewHandles, UnknownZeroAndClosedAnswerNeutrally) {
  int32_t window = hvx_openwindow(40, 40, 200, 200, 0, 0, "closed", nullptr);
  ASSERT_EQ(hvx_control(window, 11, "", 0, 0, 100, 100, 0, kList), kList);
  CONTROLCMD(window, kList, 3, 0, text("row"), nullptr);
  char buffer[255] = "kept";
  EXPECT_EQ(CONTROLCMD(window, 999, 16, 0, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(0, kList, 16, 0, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(12345, kList, 3, 0, text("x"), nullptr), 0);
  CONTROLCMD(0, kList, 6, 0, 0, buffer);
  EXPECT_STREQ(buffer, "kept");
  hvx_closewindow(window);
  EXPECT_EQ(CONTROLCMD(window, kList, 16, 0, 0, nullptr), 0);
  EXPECT_EQ(CONTROLCMD(window, kList, 13, 0, 0, nullptr), 0);
  CONTROLCMD(window, kList, 6, 0, 0, buffer);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(ISSELECTED(window, kList, 0), 0);
  EXPECT_EQ(ISSELECTED(0, kList, 0), 0);
}

}  // namespace
