// Native menus: picks by real clicks reach the handler through the menu's
// own modal loop, entries as the system holds them, native menu handles.
// What both back ends' menus do is in the contract suite.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include <halvex.h>

#include "core/window/menus/menu_model.h"
#include "support/menu_picks.h"
#include "support/win32_input.h"
#include "support/win32_program_window.h"
#include "support/win32_session.h"

namespace {

using hvxtest::win32::ProgramWindow;
using hvxtest::win32::pump_until;

using hvxtest::record_menu_picks;
const auto& picks = hvxtest::menu_picks;

constexpr int32_t kHigh = 40000;  // above 32767: arrives sign-extended
constexpr int32_t kPlain = 12;

void build_menu(int32_t window) {
  hvx_beginmenu(window);
  hvx_menutitle("&File");
  hvx_menuitem("&Open", 0, kHigh);
  hvx_menuitem("Greyed", 1, kPlain);
  hvx_separator();
  hvx_menuitem("Negative", 0, -5);
  hvx_menutitle("&Edit");
  hvx_beginpopup("Options");
  hvx_menuitem("Wrap", 0, 21);
  hvx_endpopup();
  hvx_endmenu();
}

HMENU bar_of(const ProgramWindow& window) { return GetMenu(window.hwnd()); }

// A click at screen coordinates.
void click_screen(const RECT& rect) {
  hvxtest::win32::click(GetDesktopWindow(), (rect.left + rect.right) / 2,
                        (rect.top + rect.bottom) / 2);
}

class Win32Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    picks().clear();
    ASSERT_NE(window.handle, 0);
    build_menu(window.handle);
    ASSERT_NE(bar_of(window), nullptr);
    ASSERT_TRUE(window.wait_for_foreground());
  }

  ProgramWindow window{320, 240, record_menu_picks};
};

TEST_F(Win32Menu, ClickedItemArrivesSignExtended) {
  RECT title{};
  ASSERT_TRUE(GetMenuItemRect(window.hwnd(), bar_of(window), 0, &title));
  HWND owner = window.hwnd();
  HMENU file = GetSubMenu(bar_of(window), 0);
  // The drop-down runs its own modal loop: the item is clicked from a
  // helper thread once the drop-down window is up.
  hvxtest::win32::WindowResponder responder("#32768", nullptr, [owner, file](HWND) {
    RECT item{};
    for (int tries = 0; tries < 100 && !GetMenuItemRect(owner, file, 0, &item); ++tries) Sleep(10);
    Sleep(100);
    click_screen(item);
  });
  click_screen(title);
  EXPECT_TRUE(pump_until([] { return !picks().empty(); }));
  ASSERT_EQ(picks().size(), 1u);
  EXPECT_EQ(picks()[0], kHigh - 65536);
  EXPECT_EQ(hvx_get_message(), 0);
}

TEST_F(Win32Menu, NativeEntriesKeepTheirTextsAndIdentifiers) {
  HMENU file = GetSubMenu(bar_of(window), 0);
  EXPECT_EQ(GetMenuItemID(file, 3), 0u);  // a negative id becomes 0
  char text[32] = {};
  GetMenuStringA(bar_of(window), 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "&File");  // "&" keeps its native meaning
  HMENU options = GetSubMenu(GetSubMenu(bar_of(window), 1), 0);
  ASSERT_NE(options, nullptr);  // the popup is a native submenu
  EXPECT_EQ(GetMenuItemID(options, 0), 21u);
}

TEST_F(Win32Menu, HandlesAreNativeMenus) {
  auto popup = reinterpret_cast<HMENU>(CREATEMENU(1));
  ASSERT_TRUE(IsMenu(popup));
  APPENDMENU(reinterpret_cast<intptr_t>(popup), "Second", MF_STRING, 2);
  INSERTMENU(reinterpret_cast<intptr_t>(popup), 0, nullptr, MF_BYPOSITION | MF_STRING, 1);
  EXPECT_EQ(GetMenuItemCount(popup), 2);
  EXPECT_EQ(GetMenuItemID(popup, 0), 1u);
  DestroyMenu(popup);
  void* table = ADDACCELERATOR(window.handle, FVIRTKEY, 'O', kHigh);
  EXPECT_NE(table, nullptr);
  DestroyAcceleratorTable(static_cast<HACCEL>(table));
  EXPECT_EQ(ADDACCELERATOR(12345, FVIRTKEY, 'O', 1), nullptr);
  EXPECT_EQ(hvx_beginmenu(12345), nullptr);
}

}  // namespace
