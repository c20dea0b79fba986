// A window's menu bar as a user meets it on either back end: items picked
// with the keyboard's mnemonics, popups of check items, greying by
// identifier and by position, a second block, and the neutral answers for
// bad handles and texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <halvex/menus.h>
#include <halvex/program.h>
#include <halvex/window.h>

#include "contract/menus/differences.h"
#include "core/window/menus/menu_model.h"
#include "support/desktop.h"
#include "support/menu_picks.h"
#include "support/taken_text.h"

namespace {

namespace desktop = hvxtest::desktop;
namespace differences = hvxtest::contract::menus;
using hvxtest::record_menu_picks;
using hvxtest::take;
const auto& picks = hvxtest::menu_picks;

constexpr int kAlt = 0x12;
constexpr int kEscape = 0x1B;
constexpr int32_t kOpen = 40000;
constexpr int32_t kGreyed = 11;
constexpr int32_t kPlain = 12;
constexpr int32_t kWrap = 21;
constexpr int32_t kDeep = 22;

// File: Open, an item made greyed, a plain one. Edit: a popup of check
// items with a popup inside it.
int32_t open_window_with_menu() {
  int32_t window = hvx_openwindow(40, 40, 320, 240, 0, 0, "menus", record_menu_picks);
  hvx_beginmenu(window);
  hvx_menutitle("&File");
  hvx_menuitem("&Open\tCtrl+O", 0, kOpen);
  hvx_menuitem("&Greyed", 1, kGreyed);
  hvx_separator();
  hvx_menuitem("&Plain", 0, kPlain);
  hvx_menutitle("&Edit");
  hvx_beginpopup("&Options");
  hvx_menuitem("&Wrap", 0, kWrap);
  hvx_beginpopup("&More");
  hvx_menuitem("&Deep", 0, kDeep);
  hvx_endpopup();
  hvx_endpopup();
  hvx_endmenu();
  return window;
}

// Alt with a title's mnemonic, then each item's mnemonic in turn.
void pick_by_keys(char title, const char* items) {
  desktop::key_down(kAlt);
  desktop::key_tap(title);
  desktop::key_up(kAlt);
  for (; *items; ++items) desktop::key_tap(*items);
}

class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    picks().clear();
    window = open_window_with_menu();
    ASSERT_NE(window, 0);
    ASSERT_TRUE(desktop::loop_until([this] { return desktop::shown(window); }));
  }

  bool enabled(int32_t id) { return desktop::menu_item(window, id).enabled; }
  bool checked(int32_t id) { return desktop::menu_item(window, id).checked; }

  int32_t window = 0;
};

TEST_F(Menu, ItemPickedWithItsMnemonicsReachesTheHandler) {
  ASSERT_TRUE(desktop::focus(window));
  pick_by_keys('F', "O");
  ASSERT_TRUE(desktop::loop_until([] { return !picks().empty(); }));
  EXPECT_EQ(picks(), std::vector<int32_t>{differences::kPickOf40000.mine()});
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST_F(Menu, ItemsInsideAPopupAreNestedCheckItems) {
  EXPECT_EQ(desktop::menu_titles(window), 2);
  EXPECT_EQ(desktop::menu_item(window, kPlain).depth, 0);
  EXPECT_EQ(desktop::menu_item(window, kWrap).depth, 1);
  EXPECT_EQ(desktop::menu_item(window, kDeep).depth, 2);
  free(CHECKMENUITEM(window, kWrap, 1));
  free(CHECKMENUITEM(window, kDeep, 1));
  EXPECT_TRUE(checked(kWrap));
  EXPECT_TRUE(checked(kDeep));
  free(CHECKMENUITEM(window, kWrap, 0));
  EXPECT_FALSE(checked(kWrap));
  free(CHECKMENUITEM(window, kPlain, 1));  // not a check item: it takes no mark
  EXPECT_FALSE(checked(kPlain));
  desktop::loop_for(50);
  EXPECT_TRUE(picks().empty()) << "the program's own changes are no picks";
}

TEST_F(Menu, PickingACheckItemFlipsItsMark) {
  ASSERT_TRUE(desktop::focus(window));
  pick_by_keys('E', "OW");
  ASSERT_TRUE(desktop::loop_until([] { return !picks().empty(); }));
  EXPECT_EQ(picks(), std::vector<int32_t>{kWrap});
  EXPECT_TRUE(checked(kWrap));
  pick_by_keys('E', "OW");
  ASSERT_TRUE(desktop::loop_until([] { return picks().size() == 2; }));
  EXPECT_FALSE(checked(kWrap));
}

TEST_F(Menu, ItemOperandIsANumberOrAWholeDecimalText) {
  ASSERT_TRUE(enabled(kPlain));
  EXPECT_EQ(take(ENABLEMENUITEM(window, kPlain, 0)), "");
  EXPECT_FALSE(enabled(kPlain));
  free(ENABLEMENUITEM(window, kPlain, 1));
  EXPECT_TRUE(enabled(kPlain));
  static const char kNotANumber[] = "12x";
  free(ENABLEMENUITEM(window, reinterpret_cast<intptr_t>(kNotANumber), 0));
  EXPECT_TRUE(enabled(kPlain));
  static const char kText[] = "12";
  free(ENABLEMENUITEM(window, reinterpret_cast<intptr_t>(kText), 0));
  EXPECT_FALSE(enabled(kPlain));
  free(ENABLEMENUITEM(window, 0, 1));  // no item: nothing changes
  EXPECT_FALSE(enabled(kPlain));
  free(ENABLEMENUITEM(window, kDeep, 0));  // nested items too
  EXPECT_FALSE(enabled(kDeep));
}

TEST_F(Menu, ItemsMadeWithTheGreyedFlag) {
  EXPECT_FALSE(enabled(kGreyed));
  EXPECT_TRUE(enabled(kOpen));
}

TEST_F(Menu, AGreyedItemCannotBePicked) {
  free(ENABLEMENUITEM(window, kPlain, 0));
  ASSERT_TRUE(desktop::focus(window));
  pick_by_keys('F', "P");
  desktop::loop_for(300);
  desktop::key_tap(kEscape);
  desktop::key_tap(kEscape);
  desktop::loop_for(100);
  EXPECT_TRUE(picks().empty());
}

TEST_F(Menu, EnableMenuGreysADropDownByPosition) {
  ENABLEMENU(window, 1, 0);
  EXPECT_FALSE(desktop::menu_title_enabled(window, 1));
  EXPECT_TRUE(desktop::menu_title_enabled(window, 0));
  ENABLEMENU(window, 7, 0);
  ENABLEMENU(window, -1, 0);
  EXPECT_TRUE(desktop::menu_title_enabled(window, 0));
  ENABLEMENU(window, 1, 1);
  EXPECT_TRUE(desktop::menu_title_enabled(window, 1));
}

TEST_F(Menu, SecondBlockAppendsOrRebuilds) {
  hvx_beginmenu(window);
  hvx_menutitle("&Help");
  hvx_menuitem("About", 0, 99);
  hvx_endmenu();
  const bool appends = differences::kSecondBlockAppends.mine();
  EXPECT_EQ(desktop::menu_titles(window), appends ? 3 : 1);
  EXPECT_TRUE(desktop::menu_item(window, 99).found);
  EXPECT_EQ(desktop::menu_item(window, kWrap).found, appends);
  // What the index finds follows the bar: items of a rebuilt bar are gone.
  free(CHECKMENUITEM(window, kWrap, 1));
  EXPECT_EQ(checked(kWrap), appends);
  EXPECT_EQ(g_hvx_menu_target_window,
            differences::kEndMenuClearsTheTarget.mine() ? 0 : window);
}

// The first item made with an identifier is the one found.
TEST_F(Menu, TheFirstItemWithAnIdentifierIsFound) {
  hvx_beginmenu(window);
  hvx_menutitle("&Again");
  hvx_menuitem("Plain again", 0, kPlain);
  hvx_endmenu();
  free(ENABLEMENUITEM(window, kPlain, 0));
  if (differences::kSecondBlockAppends.mine()) {
    EXPECT_EQ(desktop::menu_item(window, kPlain).enabled, false);  // the first, in File
  } else {
    EXPECT_FALSE(enabled(kPlain));  // the only one
  }
}

TEST(MenuBadInput, UnknownZeroAndClosedHandlesAnswerNeutrally) {
  int32_t closed = hvx_openwindow(10, 10, 100, 100, 0, 0, "closed", nullptr);
  hvx_beginmenu(closed);
  hvx_menutitle("&File");
  hvx_menuitem("Item", 0, 5);
  hvx_endmenu();
  hvx_closewindow(closed);
  testing::internal::CaptureStderr();
  for (int32_t handle : {0, -1, 12345, closed}) {
    EXPECT_EQ(take(ENABLEMENUITEM(handle, 5, 0)), "");
    EXPECT_EQ(take(CHECKMENUITEM(handle, 5, 1)), "");
    ENABLEMENU(handle, 0, 0);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(hvx_beginmenu(12345), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr().empty(),
            !differences::kStatementsReport.mine());
}

TEST(MenuBadInput, NullTextsAreRefusedOrTakenAsEmpty) {
  int32_t window = hvx_openwindow(10, 10, 200, 100, 0, 0, "null texts", nullptr);
  testing::internal::CaptureStderr();
  hvx_beginmenu(window);
  hvx_menutitle(nullptr);
  hvx_menutitle("&File");
  hvx_menuitem(nullptr, 0, 5);
  EXPECT_STREQ(hvx_beginpopup(nullptr), "");
  hvx_menuitem("Inner", 0, 6);
  hvx_endpopup();
  hvx_endmenu();
  const std::string said = testing::internal::GetCapturedStderr();
  const bool reports = differences::kStatementsReport.mine();
  EXPECT_EQ(said.empty(), !reports) << said;
  EXPECT_EQ(desktop::menu_titles(window), reports ? 1 : 2);
  EXPECT_EQ(desktop::menu_item(window, 5).found, !reports);
  EXPECT_EQ(desktop::menu_item(window, 6).depth, reports ? 0 : 1);
}

TEST(MenuBadInput, StatementsOutsideABlockDoNothing) {
  testing::internal::CaptureStderr();
  hvx_menutitle("Lost");
  hvx_menuitem("Lost", 0, 1);
  hvx_separator();
  EXPECT_STREQ(hvx_beginpopup("Lost"), "");
  hvx_endpopup();
  hvx_endmenu();
  EXPECT_EQ(testing::internal::GetCapturedStderr().empty(),
            !differences::kStatementsReport.mine());
}

}  // namespace
