// The "Loading" window that stands in for a main window while its create
// call runs, as the environment asks for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <halvex/window.h>

#include "support/child_process.h"
#include "support/gtk_session.h"

namespace {

GtkWidget* loading_window() {
  GList* toplevels = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* item = toplevels; item; item = item->next) {
    const char* title = gtk_window_get_title(GTK_WINDOW(item->data));
    if (title && std::string(title) == "Loading") found = GTK_WIDGET(item->data);
  }
  g_list_free(toplevels);
  return found;
}

std::string label_text(GtkWidget* window) {
  GtkWidget* box = gtk_bin_get_child(GTK_BIN(window));
  GList* children = gtk_container_get_children(GTK_CONTAINER(box));
  std::string text = children ? gtk_label_get_text(GTK_LABEL(children->data)) : "";
  g_list_free(children);
  return text;
}

std::string g_seen;  // what the create call saw

int look_for_loading_window() {
  GtkWidget* window = loading_window();
  if (!window) {
    g_seen = "none";
    return 0;
  }
  bool shown = gtk_widget_get_visible(window) && !gtk_window_get_resizable(GTK_WINDOW(window)) &&
               !gtk_window_get_deletable(GTK_WINDOW(window));
  g_seen = (shown ? "shown:" : "wrong:") + label_text(window);
  return 0;
}

struct LoadingCase {
  const char* name;
  const char* loading;     // HVX_LOADING, null = unset
  const char* no_loading;  // HVX_NO_LOADING
  const char* message;     // HVX_LOADING_MSG
  const char* expected;
};

void set_or_unset(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

class LoadingWindow : public testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingWindow, ShownDuringTheCreateCallOnlyWhenAskedFor) {
  const LoadingCase& c = GetParam();
  hvxtest::ChildResult result = hvxtest::run_in_child([&c] {
    set_or_unset("HVX_LOADING", c.loading);
    set_or_unset("HVX_NO_LOADING", c.no_loading);
    set_or_unset("HVX_LOADING_MSG", c.message);
    int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", look_for_loading_window);
    std::fputs(g_seen.c_str(), stdout);
    return (w > 0 && !loading_window()) ? 0 : 1;
  });
  EXPECT_EQ(result.exit_status, 0) << "the loading window is gone when hvx_openwindow returns";
  EXPECT_EQ(result.out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, LoadingWindow,
    testing::Values(LoadingCase{"default_text", "1", nullptr, nullptr,
                                "shown:Please wait \u2014 loading\u2026"},
                    LoadingCase{"own_text", "1", nullptr, "Moment", "shown:Moment"},
                    LoadingCase{"empty_text", "1", nullptr, "",
                                "shown:Please wait \u2014 loading\u2026"},
                    LoadingCase{"not_asked", nullptr, nullptr, "Moment", "none"},
                    LoadingCase{"refused", "1", "1", nullptr, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingWindowSecond, OnlyTheMainWindowGetsOne) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    setenv("HVX_LOADING", "1", 1);
    hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
    hvx_openwindow(10, 10, 100, 100, 0, 0, "second", look_for_loading_window);
    std::fputs(g_seen.c_str(), stdout);
    return 0;
  });
  EXPECT_EQ(result.out, "none");
}

}  // namespace
