// Desktop menu proxies are taken out of the environment before GTK starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gtk/menus/gtk_menu_proxy.h"

namespace {

struct ModulesCase {
  const char* name;
  const char* given;
  const char* expected;  // null: removed
};

class MenuProxy : public testing::TestWithParam<ModulesCase> {};

TEST_P(MenuProxy, KeepsOnlyOtherModulesInOrder) {
  setenv("UBUNTU_MENUPROXY", "1", 1);
  setenv("GTK_MODULES", GetParam().given, 1);
  hvx_gtk_strip_menu_proxy();
  EXPECT_EQ(std::getenv("UBUNTU_MENUPROXY"), nullptr);
  const char* modules = std::getenv("GTK_MODULES");
  if (GetParam().expected)
    EXPECT_STREQ(modules, GetParam().expected);
  else
    EXPECT_EQ(modules, nullptr) << modules;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MenuProxy,
    testing::Values(
        ModulesCase{"proxies_only", "unity-gtk-module:appmenu-gtk-module", nullptr},
        ModulesCase{"mixed", "gail:unity-gtk-module::atk-bridge:appmenu-gtk3-module",
                    "gail:atk-bridge"},
        ModulesCase{"untouched", "canberra-gtk-module", "canberra-gtk-module"},
        ModulesCase{"separators_only", ":::", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuProxyLong, StopsAtTheFirstEntryThatDoesNotFit) {
  std::string first(5000, 'a'), second(3000, 'b'), third(500, 'c'), fourth(10, 'd');
  setenv("GTK_MODULES", (first + ":" + second + ":" + third + ":" + fourth).c_str(), 1);
  hvx_gtk_strip_menu_proxy();
  EXPECT_EQ(std::string(std::getenv("GTK_MODULES")), first + ":" + second);
}

TEST(MenuProxyOnce, RunsOncePerProcess) {
  hvx_gtk_strip_menu_proxy();
  setenv("UBUNTU_MENUPROXY", "1", 1);
  hvx_gtk_strip_menu_proxy();
  EXPECT_STREQ(std::getenv("UBUNTU_MENUPROXY"), "1");
}

}  // namespace
