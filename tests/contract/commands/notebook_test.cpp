// Notebooks of text pages made with CreateControl, on either back end: a
// tab's close button calls the program, a click on a tab puts the keys
// into that page, pages load clean and turn dirty under the user's keys,
// pages of notebook 200 answer to their identifiers, long texts are cut,
// and null or foreign handles change nothing.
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
  EXPECT_EQ(IsPageDirty(pages_[0]), 0);
}

}  // namespace
