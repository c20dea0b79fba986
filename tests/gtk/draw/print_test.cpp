// Printing text as a user does it: the print dialog answered by real
// clicks ("Print to File", then Print), the PDF it writes read back.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <halvex.h>

#include "core/window/draw/print_text.h"
#include "support/child_process.h"
#include "support/gtk_print_dialog.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

namespace x11 = hvxtest::x11;

// Answers the print dialog from inside its loop: "Print to File", then
// Print; or Cancel.
struct DialogAnswer {
  bool print;
  bool done = false;
};

gboolean answer_dialog(gpointer data) {
  auto* answer = static_cast<DialogAnswer*>(data);
  GtkWidget* dialog = hvxtest::gtk::shown_print_dialog();
  if (!dialog) return G_SOURCE_CONTINUE;
  x11::focus(x11::window_of(dialog));
  if (!answer->print) {  // clicked again on each tick until the dialog goes
    GtkWidget* cancel = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    if (cancel && gtk_widget_get_mapped(cancel) && gtk_widget_get_allocated_width(cancel) > 1)
      hvxtest::gtk::click_widget(cancel);
    return G_SOURCE_CONTINUE;
  }
  if (!hvxtest::gtk::print_to_file(dialog)) return G_SOURCE_CONTINUE;
  answer->done = true;
  return G_SOURCE_REMOVE;
}

class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file printer writes into the working folder: a private home.
    home_ = "/tmp/hvx-print-" + std::to_string(getpid());
    mkdir(home_.c_str(), 0700);
    setenv("HOME", home_.c_str(), 1);
    ASSERT_NE(getcwd(previous_folder_, sizeof previous_folder_), nullptr);
    ASSERT_EQ(chdir(home_.c_str()), 0);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    window_ = hvx_openwindow(40, 40, 200, 100, 0, 0, "print", nullptr);
    ASSERT_TRUE(hvxtest::gtk::loop_until_viewable(window_));
    // Only the file printer: no print server is asked for its printers.
    g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
  }
  void TearDown() override {
    hvx_closewindow(window_);
    EXPECT_EQ(chdir(previous_folder_), 0);
    hvxtest::shell_output("rm -rf '" + home_ + "'");
  }

  int32_t print(const std::string& text, bool answer_print) {
    DialogAnswer answer{answer_print};
    guint source = g_timeout_add(100, answer_dialog, &answer);
    int32_t result = PrintTextToDefaultPrinter(text.c_str(), static_cast<int32_t>(text.size()));
    if (!answer.done) g_source_remove(source);  // answered or not, the dialog is gone
    return result;
  }

  // The PDF the file printer wrote, wherever in the home folder it went.
  std::string printed_pdf() {
    return hvxtest::shell_output("find '" + home_ + "' -name '*.pdf' | head -n 1 | tr -d '\\n'");
  }

  std::string home_;
  char previous_folder_[4096] = {};
  int32_t window_ = 0;
};

TEST_F(Printing, SixtyOneLinesPrintOnTwoPagesToAFile) {
  std::ostringstream text;
  for (int line = 1; line <= 61; ++line) text << "line " << line << "\r\n";
  text.seekp(-2, std::ios_base::cur);
  text << "  ";  // no line end after the last line
  ASSERT_EQ(print(text.str(), true), 0);
  std::string pdf = printed_pdf();
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(hvxtest::shell_output("pdfinfo '" + pdf + "' | grep '^Pages:' | tr -s ' '"), "Pages: 2\n");
  std::string second = hvxtest::shell_output("pdftotext -f 2 -l 2 '" + pdf + "' - | tr -s '\\n\\f' '\\n'");
  EXPECT_EQ(second, "line 61\n");
  std::string first = hvxtest::shell_output("pdftotext -f 1 -l 1 '" + pdf + "' -");
  EXPECT_NE(first.find("line 1\n"), std::string::npos);
  EXPECT_NE(first.find("line 60\n"), std::string::npos);
}

TEST_F(Printing, CancelGivesMinusOne) { EXPECT_EQ(print("hello", false), -1); }

TEST(PrintingWithoutDialog, NullTextOrNoLengthGivesMinusOne) {
  EXPECT_EQ(PrintTextToDefaultPrinter(nullptr, 10), -1);
  EXPECT_EQ(PrintTextToDefaultPrinter("text", 0), -1);
  EXPECT_EQ(PrintTextToDefaultPrinter("text", -5), -1);
}

struct Pagination {
  const char* name;
  std::string text;
  int32_t length;
  int32_t pages;
  std::string last_page;
};

void PrintTo(const Pagination& c, std::ostream* os) { *os << c.name; }

std::string numbered_lines(int count, const char* end) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + end;
  return text;
}

const Pagination kPaginations[] = {
    {"SixtyLinesOnePage", numbered_lines(59, "\n") + "60", -1, 1, numbered_lines(59, "\n") + "60"},
    {"LineEndAfterSixtiethStartsAPage", numbered_lines(60, "\n"), -1, 2, ""},
    {"NoLineEndsOnlyOnePage", std::string(70000, 'x'), -1, 1, std::string(65534, 'x')},
    {"CrLfCountsOnce", numbered_lines(61, "\r\n"), -1, 2, "61\r\n"},
    {"LoneCrEndsALine", "a\rb\rc", -1, 1, "a\rb\rc"},
    {"LengthShorterThanText", "abc\ndef", 3, 1, "abc"},
    {"LengthLongerThanText", "abc", 60000, 1, "abc"},
};

class PrintPages : public ::testing::TestWithParam<Pagination> {};

TEST_P(PrintPages, CountsLinesAndCutsPages) {
  const Pagination& c = GetParam();
  int32_t length = c.length < 0 ? static_cast<int32_t>(c.text.size()) : c.length;
  hvx_print_text text(c.text.c_str(), length);
  EXPECT_EQ(text.pages(), c.pages);
  EXPECT_EQ(text.page(c.pages - 1), c.last_page);
  EXPECT_EQ(text.page(c.pages), "");
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintPages, ::testing::ValuesIn(kPaginations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
