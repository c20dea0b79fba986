// GTK menu bars: titles and items clicked with the real pointer, the pick
// bookkeeping, mnemonic labels, the bar above the canvas and the statements'
// diagnostics. What both back ends' menus do is in the contract suite.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include <halvex.h>

#include "core/program_state.h"
#include "gtk/menus/gtk_menu_state.h"
#include "gtk/window/gtk_window.h"
#include "support/menu_picks.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

using hvxtest::gtk::loop_for;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

using hvxtest::record_menu_picks;
const auto& picks = hvxtest::menu_picks;

constexpr int32_t kOpen = 70000;
constexpr int32_t kGreyed = 11;
constexpr int32_t kPlain = 12;
constexpr int32_t kWrap = 21;

// File: Open (with accelerator text), a greyed item, a plain one.
// Edit: a popup of check items.
int32_t open_window_with_menu() {
  int32_t window = hvx_openwindow(40, 40, 640, 480, 0, 0, "menus", record_menu_picks);
  hvx_beginmenu(window);
  hvx_menutitle("&File");
  hvx_menuitem("&Open\tCtrl+O", 0, kOpen);
  hvx_menuitem("Greyed", 1, kGreyed);
  hvx_separator();
  hvx_menuitem("Plain", 0, kPlain);
  hvx_menutitle("&Edit");
  hvx_beginpopup("Options");
  hvx_menuitem("Wrap", 0, kWrap);
  hvx_endpopup();
  hvx_endmenu();
  return window;
}

GtkWidget* bar(int32_t window) {
  return hvx_gtk_menu_bar(hvx_find_open_window(window));
}

GtkWidget* nth_child(GtkWidget* shell, int n) {
  GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
  GList* at = g_list_nth(children, static_cast<guint>(n));
  GtkWidget* child = at ? GTK_WIDGET(at->data) : nullptr;
  g_list_free(children);
  return child;
}

GtkWidget* drop_down(int32_t window, int title) {
  return gtk_menu_item_get_submenu(GTK_MENU_ITEM(nth_child(bar(window), title)));
}

bool mapped(GtkWidget* widget) { return gtk_widget_get_mapped(widget); }

// Opens drop-down `title` with a click on its title.
bool open_drop_down(int32_t window, int title) {
  if (!loop_until([&] { return mapped(nth_child(bar(window), title)); })) return false;
  hvxtest::gtk::click_widget(nth_child(bar(window), title));
  return loop_until([&] { return mapped(drop_down(window, title)); });
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picks().clear();
    window = open_window_with_menu();
    ASSERT_NE(window, 0);
    ASSERT_TRUE(hvxtest::gtk::loop_until_viewable(window));
  }
  void TearDown() override { hvx_closewindow(window); }

  // Clicks item `item` of drop-down `title`.
  void pick(int title, int item) {
    ASSERT_TRUE(open_drop_down(window, title));
    GtkWidget* entry = nth_child(drop_down(window, title), item);
    ASSERT_TRUE(loop_until([&] { return gtk_widget_get_allocated_width(entry) > 1; }));
    hvxtest::gtk::click_widget(entry);
  }

  int32_t window = 0;
};

TEST_F(MenuTest, ClickedItemDeliversItsWholeIdentifier) {
  pick(0, 0);
  ASSERT_TRUE(loop_until([] { return !picks().empty(); }));
  EXPECT_EQ(picks(), std::vector<int32_t>{kOpen});
  EXPECT_EQ(hvx_get_message(), 0);
  EXPECT_GT(g_last_menu_activation_time, 0);
  EXPECT_EQ(g_last_menu_id, kOpen);
}

TEST_F(MenuTest, TextAfterTabIsNotShownAndAmpersandMarksTheMnemonic) {
  EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(nth_child(drop_down(window, 0), 0))), "_Open");
  EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(nth_child(bar(window), 1))), "_Edit");
}

TEST_F(MenuTest, GreyedAndDisabledItemsCannotBePicked) {
  pick(0, 1);
  loop_for(300);
  EXPECT_TRUE(picks().empty());
  x11::key_tap(XK_Escape);
  loop_for(100);
  static const char kTwelve[] = "12";
  ENABLEMENUITEM(window, reinterpret_cast<intptr_t>(kTwelve), 0);
  pick(0, 3);
  loop_for(300);
  EXPECT_TRUE(picks().empty());
}

TEST_F(MenuTest, ClientAreaKeepsItsSizeBelowTheBar) {
  hvx_rect(window, 0, 0, 640, 480, RGB(0, 0, 255), RGB(0, 0, 255));
  GtkWidget* top = hvx_gtk_toplevel(window);
  GtkWidget* area = hvx_gtk_draw_area(top);
  loop_until([&] { return gtk_widget_get_allocated_height(area) == 480; });
  ASSERT_EQ(gtk_widget_get_allocated_height(area), 480);
  EXPECT_EQ(gtk_widget_get_allocated_width(area), 640);
  EXPECT_GE(gtk_widget_get_allocated_height(bar(window)), 30);
  int bar_x = 0, bar_y = 0, area_x = 0, area_y = 0;
  gtk_widget_translate_coordinates(bar(window), top, 0, 0, &bar_x, &bar_y);
  gtk_widget_translate_coordinates(area, top, 0, 0, &area_x, &area_y);
  EXPECT_GE(area_y, bar_y + 30);
  // The drawing shows whole, from right below the bar to the bottom row.
  Window x_window = hvxtest::gtk::x_window(window);
  hvx_rect(window, 0, 0, 640, 480, RGB(0, 0, 255), RGB(0, 0, 255));  // on the laid-out canvas
  ASSERT_TRUE(loop_until([&] { return x11::pixel(x_window, area_x + 5, area_y + 479) == 0x0000FF; }));
  EXPECT_EQ(x11::pixel(x_window, area_x + 639, area_y), 0x0000FFu);
}

struct Diagnostic {
  const char* name;
  void (*statements)();
  const char* expected;
};

void popups_too_deep() {
  hvx_beginmenu(g_main_window_handle);
  hvx_menutitle("Deep");
  for (int i = 0; i < 17; ++i) hvx_beginpopup("P");
  for (int i = 0; i < 17; ++i) hvx_endpopup();
  hvx_endmenu();
}

const Diagnostic kDiagnostics[] = {
    {"NullTitle", [] { hvx_menutitle(nullptr); }, "ERROR: hvx_menutitle: NULL title\n"},
    {"NullItem", [] { hvx_menuitem(nullptr, 0, 1); }, "ERROR: hvx_menuitem: NULL title\n"},
    {"NullPopup", [] { hvx_beginpopup(nullptr); }, "ERROR: hvx_beginpopup: NULL title\n"},
    {"UnknownWindow", [] { hvx_beginmenu(12345); },
     "ERROR: hvx_beginmenu: window 12345 not found\n"},
    {"TooDeep", popups_too_deep,
     "ERROR: hvx_beginpopup: popup nesting too deep\nWARNING: hvx_endpopup: stack underflow\n"},
};

void PrintTo(const Diagnostic& diagnostic, std::ostream* os) { *os << diagnostic.name; }

class MenuDiagnostic : public ::testing::TestWithParam<Diagnostic> {};

TEST_P(MenuDiagnostic, WritesItsLine) {
  int32_t window = hvx_openwindow(40, 40, 200, 100, 0, 0, "diag", record_menu_picks);
  ASSERT_NE(window, 0);
  testing::internal::CaptureStderr();
  GetParam().statements();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().expected);
  hvx_closewindow(window);
}

INSTANTIATE_TEST_SUITE_P(Statements, MenuDiagnostic, ::testing::ValuesIn(kDiagnostics),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuWithoutWindow, ItemBeforeAnyMenuSaysSo) {
  testing::internal::CaptureStderr();
  hvx_menuitem("x", 0, 1);
  hvx_endpopup();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR: hvx_menuitem: no active menu (call BEGINMENU first)\n"
            "WARNING: hvx_endpopup: no menu state\n");
  EXPECT_EQ(CREATEMENU(1), 1);
  EXPECT_EQ(CREATEMENU(0), 2);
}

struct Mnemonic {
  const char* name;
  std::string text, label;
};

const Mnemonic kMnemonics[] = {
    {"LetterAfterAmpersand", "&File", "_File"},
    {"DoubledAmpersand", "Fish && Chips", "Fish & Chips"},
    {"FinalLoneAmpersand", "Go&", "Go&"},
    {"WholeUtf8Character", "&\xC3\x84nderung", "_\xC3\x84nderung"},
    {"UnderscoreKept", "a_b", "a_b"},
    {"LongTextCutAtACharacter", std::string(510, 'a') + "\xC3\x84" + "tail", std::string(510, 'a')},
    {"Windows1252Converted", "Caf\xE9", "Caf\xC3\xA9"},
};

void PrintTo(const Mnemonic& mnemonic, std::ostream* os) { *os << mnemonic.name; }

class MenuMnemonic : public ::testing::TestWithParam<Mnemonic> {};

TEST_P(MenuMnemonic, BecomesTheGtkLabel) {
  char out[512];
  hvx_gtk_menu_label(GetParam().text.c_str(), out);
  EXPECT_EQ(std::string(out), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Texts, MenuMnemonic, ::testing::ValuesIn(kMnemonics),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
