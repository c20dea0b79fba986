// Dialogs as a user meets them: shown at their template size with the
// first field focused, Tab in reading order by real keys, and modal runs
// that end with the result they were given.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include <halvex.h>

#include "core/window/dialogs/modal_state.h"
#include "gtk/window/gtk_window.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

constexpr int32_t kInitDialog = 272;

struct Presentation {
  bool viewable;
  int width, height;
};

std::vector<Presentation>& presentations() {
  static std::vector<Presentation> log;
  return log;
}

int32_t g_dialog = 0;

int record_presentations() {
  if (hvx_get_message() != kInitDialog) return 0;
  GtkWidget* area = hvx_gtk_content_area(hvx_gtk_toplevel(g_dialog));
  presentations().push_back({hvxtest::gtk::viewable(g_dialog), gtk_widget_get_allocated_width(area),
                             gtk_widget_get_allocated_height(area)});
  return 0;
}

int32_t make_dialog(int32_t width, int32_t height, hvx_handler handler = nullptr) {
  return hvx_createdialog(0, 60, 60, width, height, 0, 0, "dialog", handler);
}

TEST(Dialog, HandlerHearsInitOncePerPresentationOnScreenAtItsSize) {
  presentations().clear();
  g_dialog = make_dialog(300, 200, record_presentations);
  ASSERT_GT(g_dialog, 0);
  EXPECT_FALSE(gtk_widget_get_visible(hvx_gtk_toplevel(g_dialog)));
  EXPECT_EQ(hvx_gtk_draw_area(hvx_gtk_toplevel(g_dialog)), nullptr);
  free(SHOWDIALOG(g_dialog));
  ASSERT_EQ(presentations().size(), 1u);
  EXPECT_TRUE(presentations()[0].viewable);
  EXPECT_GE(presentations()[0].width, 300);
  EXPECT_GE(presentations()[0].height, 200);
  free(SHOWDIALOG(g_dialog));
  EXPECT_EQ(presentations().size(), 2u);
  free(SHOWDIALOG(12345));  // unknown: nothing, still a text
  EXPECT_EQ(hvx_get_message(), 0);
  hvx_closedialog(g_dialog, 1);
}

TEST(Dialog, TemplateFitsBelowAMenuBar) {
  int32_t dialog = make_dialog(300, 200);
  hvx_beginmenu(dialog);
  hvx_menutitle("&File");
  hvx_menuitem("Close", 0, 1);
  hvx_endmenu();
  free(SHOWDIALOG(dialog));
  ASSERT_TRUE(hvxtest::gtk::loop_until_viewable(dialog));
  GtkWidget* top = hvx_gtk_toplevel(dialog);
  ASSERT_TRUE(loop_until([&] { return gtk_widget_get_allocated_height(top) >= 230; }));
  EXPECT_GE(gtk_widget_get_allocated_width(top), 300);
  EXPECT_GE(gtk_widget_get_allocated_height(hvx_gtk_content_area(top)), 200);
  hvx_closedialog(dialog, 1);
}

// Modal runs are ended from timers, as a user's action would end them
// from inside the run.
struct Ending {
  const char* name;
  gboolean (*end)(gpointer);
  int32_t result;
};

gboolean close_with_one(gpointer) {
  hvx_closedialog(g_dialog, 1);
  return G_SOURCE_REMOVE;
}

gboolean request_close(gpointer) {
  x11::request_close(hvxtest::gtk::x_window(g_dialog));
  return G_SOURCE_REMOVE;
}

void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

class ModalEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(ModalEnding, RunReturnsItsResult) {
  g_dialog = make_dialog(200, 100);
  g_timeout_add(200, GetParam().end, nullptr);
  EXPECT_EQ(hvx_domodal(g_dialog), GetParam().result);
  EXPECT_EQ(g_hvx_domodal_win, 0);
}

const Ending kEndings[] = {
    {"ClosedWithResult", close_with_one, 1},
    {"ClosedByTheUser", request_close, 2},
};

INSTANTIATE_TEST_SUITE_P(Endings, ModalEnding, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModalRun, UnknownDialogGivesZero) { EXPECT_EQ(hvx_domodal(12345), 0); }

// An inner run started from inside an outer one keeps its own result, and
// the outer run still returns its own; other windows' timers run meanwhile.
int32_t g_outer = 0, g_inner = 0, g_inner_result = -1, g_ticks = 0;

int count_ticks() {
  if (hvx_get_message() == HVX_MSG_TIMER) ++g_ticks;
  return 0;
}

gboolean close_inner(gpointer) {
  hvx_closedialog(g_inner, 5);
  return G_SOURCE_REMOVE;
}

gboolean close_outer(gpointer) {
  hvx_closedialog(g_outer, 7);
  return G_SOURCE_REMOVE;
}

gboolean run_inner(gpointer) {
  g_inner = make_dialog(150, 80);
  g_timeout_add(150, close_inner, nullptr);
  g_inner_result = hvx_domodal(g_inner);
  g_timeout_add(100, close_outer, nullptr);
  return G_SOURCE_REMOVE;
}

TEST(ModalRun, NestedRunsKeepTheirOwnResults) {
  int32_t main_window = hvx_openwindow(20, 20, 200, 100, 0, 0, "main", count_ticks);
  STARTTIMER(main_window, 20, 1);
  g_outer = make_dialog(200, 100);
  g_timeout_add(150, run_inner, nullptr);
  EXPECT_EQ(hvx_domodal(g_outer), 7);
  EXPECT_EQ(g_inner_result, 5);
  EXPECT_GT(g_ticks, 3);
  hvx_closewindow(main_window);
}

// Tab order: entries placed out of reading order, Tab moves through them
// top to bottom then left to right, Shift+Tab back.
struct Layout {
  const char* name;
  std::vector<std::pair<int, int>> fields;  // x, y of each entry, in creation order
  std::vector<int> tab_order;               // creation indices visited by Tab
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

class DialogTab : public ::testing::TestWithParam<Layout> {};

GtkWidget* focus_of(int32_t dialog) { return gtk_window_get_focus(GTK_WINDOW(hvx_gtk_toplevel(dialog))); }

TEST_P(DialogTab, FollowsReadingOrder) {
  int32_t dialog = make_dialog(400, 120);
  const auto& fields = GetParam().fields;
  for (std::size_t i = 0; i < fields.size(); ++i)
    hvx_control(dialog, 81, "", fields[i].first, fields[i].second, 120, 24, 0,
                static_cast<int32_t>(10 + i));
  free(SHOWDIALOG(dialog));
  ASSERT_TRUE(hvxtest::gtk::focus_window(dialog));
  auto field = [&](int index) {
    return static_cast<GtkWidget*>(hvx_lookup_control_widget(dialog, 10 + index));
  };
  const auto& order = GetParam().tab_order;
  ASSERT_TRUE(loop_until([&] { return focus_of(dialog) == field(order[0]); }));
  for (std::size_t step = 1; step <= order.size(); ++step) {
    x11::key_tap(XK_Tab);
    GtkWidget* expected = field(order[step % order.size()]);
    EXPECT_TRUE(loop_until([&] { return focus_of(dialog) == expected; })) << "Tab step " << step;
  }
  x11::key_down(XK_Shift_L);
  x11::key_tap(XK_Tab);
  x11::key_up(XK_Shift_L);
  EXPECT_TRUE(loop_until([&] { return focus_of(dialog) == field(order.back()); }));
  hvx_closedialog(dialog, 1);
}

const Layout kLayouts[] = {
    {"ThreeFieldsOutOfOrder", {{10, 40}, {10, 10}, {200, 10}}, {1, 2, 0}},
    {"OneRow", {{200, 10}, {10, 10}}, {1, 0}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, DialogTab, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogTab, OneFieldLeavesTabToGtk) {
  int32_t dialog = make_dialog(300, 100);
  hvx_control(dialog, 81, "", 10, 10, 120, 24, 0, 10);
  hvx_control(dialog, 128, "Go", 10, 50, 80, 30, 0, 11);
  gtk_widget_set_can_focus(static_cast<GtkWidget*>(hvx_lookup_control_widget(dialog, 11)), FALSE);
  free(SHOWDIALOG(dialog));
  ASSERT_TRUE(hvxtest::gtk::focus_window(dialog));
  auto* entry = static_cast<GtkWidget*>(hvx_lookup_control_widget(dialog, 10));
  ASSERT_TRUE(loop_until([&] { return focus_of(dialog) == entry; }));
  x11::key_tap(XK_Tab);  // GTK's own handling: nothing else to go to
  hvxtest::gtk::loop_for(100);
  EXPECT_EQ(focus_of(dialog), entry);
  hvx_closedialog(dialog, 1);
}

}  // namespace
