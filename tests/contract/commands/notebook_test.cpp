// Notebooks of text pages made with CreateControl, on either back end: a
// tab's close button calls the program, a click on a tab puts the keys
// into that page, pages load clean and turn dirty under the user's keys,
// pages of notebook 200 answer to their identifiers, the tabs' edge, their
// showing, the border and scrolling tabs as a user sees them, long texts
// are cut, and null or foreign handles change nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <halvex/controls.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "support/desktop.h"

namespace {

namespace desktop = hvxtest::desktop;

constexpr int32_t kNotebook = 200;
constexpr int kEnd = 0x23;

int g_closed = 0;
void* g_closed_data = nullptr;
void on_close(void*, void* data) {
  ++g_closed;
  g_closed_data = data;
}

class Notebook : public testing::Test {
 protected:
  void SetUp() override {
    window_ = hvx_openwindow(40, 40, 460, 300, 0, 0, "pages", nullptr);
    ASSERT_EQ(hvx_control(window_, 90, "", 10, 10, 420, 260, 0, kNotebook), kNotebook);
    notebook_ = GetControlWidget(window_, kNotebook);
    for (int i = 0; i < 2; ++i) {
      pages_[i] = CreateControl(10, "", 0, 0, 400, 200, 0, 0);
      ASSERT_NE(pages_[i], nullptr);
      hvx_gtk_set_pgident(pages_[i], 301 + i);
      hvx_gtk_notebook_set_page_tab(notebook_, pages_[i], i == 0 ? "&Ann" : "Bob", on_close,
                                    &pages_[i]);
    }
    hvx_gtk_widget_show_all(notebook_);
  }
  void TearDown() override { hvx_closewindow(window_); }

  bool shown_with_focus() {
    return desktop::loop_until([this] { return desktop::shown(window_); }) &&
           desktop::focus(window_);
  }
  void click_tab(int index, bool close_button) {
    desktop::Area area;
    ASSERT_TRUE(desktop::notebook_tab(window_, kNotebook, index, close_button, &area));
    desktop::click(window_, area.centre_x(), area.centre_y());
  }

  int32_t window_ = 0;
  void* notebook_ = nullptr;
  void* pages_[2] = {};
};

TEST_F(Notebook, TabsCloseButtonCallsTheProgram) {
  ASSERT_TRUE(shown_with_focus());
  g_closed = 0;
  click_tab(1, true);
  ASSERT_TRUE(desktop::loop_until([] { return g_closed == 1; }));
  EXPECT_EQ(g_closed_data, &pages_[1]);
}

TEST_F(Notebook, ClickingATabAndTypingFillsThatPage) {
  ASSERT_TRUE(shown_with_focus());
  click_tab(1, false);
  ASSERT_TRUE(desktop::loop_until([&] { return desktop::page_focused(pages_[1]); }));
  desktop::key_tap('Q');
  ASSERT_TRUE(
      desktop::loop_until([&] { return std::string(GetTextFromNotebookPage(pages_[1])) == "q"; }));
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[0]), "");
  // The page answers to its identifier as a control id.
  char* text = GetControlText(window_, 302);
  EXPECT_STREQ(text, "q");
  std::free(text);
}

TEST_F(Notebook, LoadedTextStaysCleanUntilAKeyAndReadsBackWithIt) {
  const std::string content = "Ann likes tea\nand cake";
  ConnectBufferModified(pages_[0], pages_[0]);
  LoadTextIntoPageWidget(pages_[0], content.c_str(), static_cast<int32_t>(content.size()));
  EXPECT_EQ(IsPageDirty(pages_[0]), 0);
  EXPECT_EQ(GetTextFromNotebookPage(pages_[0]), content);
  ASSERT_TRUE(shown_with_focus());
  ASSERT_TRUE(desktop::loop_until([&] { return desktop::page_focused(pages_[0]); }));
  desktop::key_down(0x11);  // Ctrl+End: the end of the text
  desktop::key_tap(kEnd);
  desktop::key_up(0x11);
  desktop::key_tap('S');
  ASSERT_TRUE(desktop::loop_until([&] { return IsPageDirty(pages_[0]) == 1; }));
  EXPECT_EQ(GetTextFromNotebookPage(pages_[0]), content + "s");
  SetPageDirty(pages_[0], 0);
  EXPECT_EQ(IsPageDirty(pages_[0]), 0);
  DisconnectBufferModified(pages_[0]);
  LoadTextIntoPageWidget(pages_[0], "later", 0);
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[0]), "");
}

TEST_F(Notebook, TextReachesThePageByItsIdentifier) {
  hvx_setcontroltext(window_, 302, "second page");
  char* text = GetControlText(window_, 302);
  EXPECT_STREQ(text, "second page");
  std::free(text);
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[1]), "second page");
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[0]), "");
}

TEST_F(Notebook, FocusingAPageByIndex) {
  ASSERT_TRUE(shown_with_focus());
  hvx_notebook_focus_page(notebook_, 1);
  EXPECT_TRUE(desktop::loop_until([&] { return desktop::page_focused(pages_[1]); }));
  hvx_notebook_focus_page(notebook_, 5);
  hvx_notebook_focus_page(notebook_, -1);
  hvx_notebook_focus_page(nullptr, 0);
  desktop::loop_for(100);
  EXPECT_TRUE(desktop::page_focused(pages_[1]));
}

// The notebook's settings as a user sees them: where the tabs are against
// the page, whether they and the frame show, one row that scrolls.
class NotebookLook : public Notebook {
 protected:
  bool laid_out() {
    return shown_with_focus() && desktop::notebook_page(window_, kNotebook, &whole_, &page_);
  }
  bool tab_shown(int index, bool close_button = false) {
    desktop::loop_for(100);
    return desktop::notebook_tab(window_, kNotebook, index, close_button, &tab_, 0);
  }
  static int right(const desktop::Area& a) { return a.x + a.width; }
  static int bottom(const desktop::Area& a) { return a.y + a.height; }
  bool page_inside() const {
    return page_.x >= whole_.x && page_.y >= whole_.y && right(page_) <= right(whole_) &&
           bottom(page_) <= bottom(whole_);
  }
  desktop::Area whole_, page_, tab_;
};

struct TabEdge {
  const char* name;
  int32_t position;
  bool (*beside)(const desktop::Area& tab, const desktop::Area& page);
};

const TabEdge kTabEdges[] = {
    {"left", 0, [](const desktop::Area& t, const desktop::Area& p) { return t.x + t.width <= p.x; }},
    {"right", 1, [](const desktop::Area& t, const desktop::Area& p) { return t.x >= p.x + p.width; }},
    {"top", 2, [](const desktop::Area& t, const desktop::Area& p) { return t.y + t.height <= p.y; }},
    {"bottom", 3, [](const desktop::Area& t, const desktop::Area& p) { return t.y >= p.y + p.height; }},
};

TEST_F(NotebookLook, TabsSitOnTheEdgeTheProgramNames) {
  ASSERT_TRUE(laid_out());
  for (const TabEdge& edge : kTabEdges) {
    SCOPED_TRACE(edge.name);
    hvx_notebook_set_tab_pos(notebook_, edge.position);
    ASSERT_TRUE(desktop::loop_until([&] {
      return laid_out() && desktop::notebook_tab(window_, kNotebook, 0, false, &tab_, 0) &&
             edge.beside(tab_, page_);
    }));
    EXPECT_TRUE(page_inside());
    EXPECT_TRUE(tab_shown(1, true));
  }
  // Positions that name no edge change nothing.
  hvx_notebook_set_tab_pos(notebook_, 7);
  hvx_notebook_set_tab_pos(notebook_, -1);
  ASSERT_TRUE(laid_out() && tab_shown(0));
  EXPECT_TRUE(kTabEdges[3].beside(tab_, page_));
}

TEST_F(NotebookLook, HiddenTabsLeaveTheWholeNotebookToThePage) {
  for (int32_t position : {2, 3}) {
    SCOPED_TRACE(position);
    hvx_notebook_set_tab_pos(notebook_, position);
    hvx_notebook_set_show_tabs(notebook_, 0);
    ASSERT_TRUE(laid_out());
    EXPECT_FALSE(tab_shown(0));
    EXPECT_FALSE(tab_shown(1, true));
    // Only the frame lies between the page and the notebook's edges.
    EXPECT_TRUE(page_inside());
    EXPECT_LE(page_.y - whole_.y, 4);
    EXPECT_LE(bottom(whole_) - bottom(page_), 4);
    hvx_notebook_set_show_tabs(notebook_, 1);
    EXPECT_TRUE(desktop::loop_until([&] { return tab_shown(0) && tab_shown(1, true); }));
  }
}

TEST_F(NotebookLook, WithoutTheBorderThePageMeetsTheNotebooksEdges) {
  ASSERT_TRUE(laid_out());
  EXPECT_GT(page_.x, whole_.x);
  hvx_notebook_set_show_border(notebook_, 0);
  ASSERT_TRUE(desktop::loop_until([&] { return laid_out() && page_.x == whole_.x; }));
  EXPECT_EQ(right(page_), right(whole_));
  EXPECT_EQ(bottom(page_), bottom(whole_));
  ASSERT_TRUE(tab_shown(0));
  EXPECT_LE(bottom(tab_), page_.y);
  // Without tabs either, the page is the whole notebook.
  hvx_notebook_set_show_tabs(notebook_, 0);
  ASSERT_TRUE(desktop::loop_until([&] { return laid_out() && page_.y == whole_.y; }));
  EXPECT_EQ(bottom(page_), bottom(whole_));
  EXPECT_EQ(page_.x, whole_.x);
}

TEST_F(NotebookLook, ScrollableTabsKeepToOneRowAndAllShowOtherwise) {
  void* more[10] = {};
  for (void*& page : more) {
    page = CreateControl(10, "", 0, 0, 400, 200, 0, 0);
    hvx_gtk_notebook_set_page_tab(notebook_, page, "A rather long title", nullptr, nullptr);
  }
  hvx_gtk_widget_show_all(notebook_);
  constexpr int kTabs = 12;
  hvx_notebook_set_scrollable(notebook_, 1);
  ASSERT_TRUE(laid_out());
  ASSERT_TRUE(tab_shown(0));
  const int row = tab_.y;
  int shown = 0;
  for (int index = 0; index < kTabs; ++index) {
    if (!desktop::notebook_tab(window_, kNotebook, index, false, &tab_, 0)) continue;
    ++shown;
    EXPECT_EQ(tab_.y, row) << index;
  }
  EXPECT_LT(shown, kTabs);
  hvx_notebook_set_scrollable(notebook_, 0);
  EXPECT_TRUE(desktop::loop_until([&] {
    for (int index = 0; index < kTabs; ++index)
      if (!desktop::notebook_tab(window_, kNotebook, index, false, &tab_, 0)) return false;
    return true;
  }));
}

TEST_F(Notebook, LongPageTextIsCutAndBadInputIgnored) {
  std::string big(70000, 'a');
  LoadTextIntoPageWidget(pages_[1], big.c_str(), 70000);
  EXPECT_EQ(std::string(GetTextFromNotebookPage(pages_[1])).size(), 63999u);
  EXPECT_STREQ(GetTextFromNotebookPage(nullptr), "");
  EXPECT_STREQ(GetTextFromNotebookPage(notebook_), "");
  EXPECT_EQ(IsPageDirty(nullptr), 0);
  EXPECT_EQ(LoadTextIntoPageWidget(nullptr, "x", 1), 0);
  EXPECT_EQ(LoadTextIntoPageWidget(notebook_, "x", 1), 0);
  LoadTextIntoPageWidget(pages_[0], nullptr, 5);
  EXPECT_STREQ(GetTextFromNotebookPage(pages_[0]), "");
  ConnectBufferModified(nullptr, pages_[0]);
  ConnectBufferModified(pages_[0], nullptr);
  DisconnectBufferModified(nullptr);
  SetPageDirty(nullptr, 1);
  hvx_gtk_set_pgident(nullptr, 7);
  hvx_gtk_notebook_set_page_tab(nullptr, pages_[0], "x", nullptr, nullptr);
  hvx_gtk_notebook_set_page_tab(notebook_, nullptr, "x", nullptr, nullptr);
  hvx_notebook_set_show_tabs(nullptr, 0);
  hvx_notebook_set_tab_pos(nullptr, 3);
  // A page is not a notebook.
  hvx_notebook_set_show_tabs(pages_[0], 0);
  hvx_notebook_set_show_border(pages_[0], 0);
  hvx_notebook_set_scrollable(pages_[0], 0);
  hvx_notebook_set_tab_pos(pages_[0], 0);
  EXPECT_EQ(IsPageDirty(pages_[0]), 0);
}

}  // namespace
