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

#include "core/print_text.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

namespace x11 = hvxtest::x11;

// The first descendant of `widget` of `type`, depth first.
GtkWidget* find_descendant(GtkWidget* widget, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* at = children; at && !found; at = at->next)
    found = find_descendant(GTK_WIDGET(at->data), type);
  g_list_free(children);
  return found;
}

GtkWidget* mapped_print_dialog() {
  const GType dialog_type = g_type_from_name("GtkPrintUnixDialog");  // 0 until one is made
  if (!dialog_type) return nullptr;
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* at = windows; at && !found; at = at->next)
    if (G_TYPE_CHECK_INSTANCE_TYPE(at->data, dialog_type) && gtk_widget_get_mapped(GTK_WIDGET(at->data)))
      found = GTK_WIDGET(at->data);
  g_list_free(windows);
  return found;
}

// The printer list's row that shows `name` in any text column.
bool find_row(GtkTreeView* view, const char* name, GtkTreePath** path) {
  GtkTreeModel* model = gtk_tree_view_get_model(view);
  GtkTreeIter iter;
  for (bool more = model && gtk_tree_model_get_iter_first(model, &iter); more;
       more = gtk_tree_model_iter_next(model, &iter)) {
    for (int column = 0; column < gtk_tree_model_get_n_columns(model); ++column) {
      if (gtk_tree_model_get_column_type(model, column) != G_TYPE_STRING) continue;
      gchar* text = nullptr;
      gtk_tree_model_get(model, &iter, column, &text, -1);
      const bool match = g_strcmp0(text, name) == 0;
      g_free(text);
      if (match) {
        *path = gtk_tree_model_get_path(model, &iter);
        return true;
      }
    }
  }
  return false;
}

void click_row(GtkTreeView* view, GtkTreePath* path) {
  GdkRectangle cell{};
  gtk_tree_view_get_cell_area(view, path, gtk_tree_view_get_column(view, 0), &cell);
  int wx = 0, wy = 0;
  gtk_tree_view_convert_bin_window_to_widget_coords(view, cell.x + 4, cell.y + cell.height / 2, &wx, &wy);
  GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(GTK_WIDGET(view), top, wx, wy, &x, &y);
  x11::click(x11::window_of(top), x, y);
}

// Answers the print dialog from inside its loop: "Print to File", then
// Print; or Cancel.
struct DialogAnswer {
  bool print;
  bool done = false;
};

gboolean answer_dialog(gpointer data) {
  auto* answer = static_cast<DialogAnswer*>(data);
  GtkWidget* dialog = mapped_print_dialog();
  if (!dialog) return G_SOURCE_CONTINUE;
  x11::focus(x11::window_of(dialog));
  if (!answer->print) {  // clicked again on each tick until the dialog goes
    GtkWidget* cancel = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    if (cancel && gtk_widget_get_mapped(cancel) && gtk_widget_get_allocated_width(cancel) > 1)
      hvxtest::gtk::click_widget(cancel);
    return G_SOURCE_CONTINUE;
  }
  auto* view = GTK_TREE_VIEW(find_descendant(dialog, GTK_TYPE_TREE_VIEW));
  GtkTreePath* row = nullptr;
  if (!view || !find_row(view, "Print to File", &row)) return G_SOURCE_CONTINUE;  // still listing
  const bool selected = gtk_tree_selection_path_is_selected(gtk_tree_view_get_selection(view), row);
  if (!selected) click_row(view, row);
  gtk_tree_path_free(row);
  GtkWidget* print = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  if (!selected || !gtk_widget_is_sensitive(print)) return G_SOURCE_CONTINUE;
  hvxtest::gtk::click_widget(print);
  answer->done = true;
  return G_SOURCE_REMOVE;
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, n);
    pclose(pipe);
  }
  return out;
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
    run("rm -rf '" + home_ + "'");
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
    return run("find '" + home_ + "' -name '*.pdf' | head -n 1 | tr -d '\\n'");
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
  EXPECT_EQ(run("pdfinfo '" + pdf + "' | grep '^Pages:' | tr -s ' '"), "Pages: 2\n");
  std::string second = run("pdftotext -f 2 -l 2 '" + pdf + "' - | tr -s '\\n\\f' '\\n'");
  EXPECT_EQ(second, "line 61\n");
  std::string first = run("pdftotext -f 1 -l 1 '" + pdf + "' -");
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
