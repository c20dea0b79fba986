// Status bar panes from right edges, as laid out on the X server.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <vector>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::gtk::loop_until;

constexpr int32_t kBar = 30;

std::vector<GtkWidget*> panes(GtkWidget* bar) {
  std::vector<GtkWidget*> found;
  GList* children = gtk_container_get_children(GTK_CONTAINER(bar));
  for (GList* l = children; l; l = l->next) found.push_back(GTK_WIDGET(l->data));
  g_list_free(children);
  return found;
}

class StatusBar : public ::testing::Test {
 protected:
  void SetUp() override {
    hvx_control(window_.handle, 12, "", 0, 0, 0, 0, 0, kBar);
    ASSERT_TRUE(window_.show());
  }
  GtkWidget* bar() const { return window_.widget(kBar); }
  bool widths_settle(std::size_t count) {
    return loop_until([&] {
      auto all = panes(bar());
      return all.size() == count && gtk_widget_get_allocated_width(all.back()) > 1;
    });
  }
  ControlWindow window_{600, 300};
};

TEST_F(StatusBar, EdgesGivePaneWidthsAndTheLastTakesTheRest) {
  int32_t edges[] = {100, 250, -1};
  CONTROLCMD(window_.handle, kBar, 0, 3, reinterpret_cast<intptr_t>(edges), nullptr);
  ASSERT_TRUE(widths_settle(3));
  auto all = panes(bar());
  EXPECT_EQ(gtk_widget_get_allocated_width(all[0]), 100);
  EXPECT_EQ(gtk_widget_get_allocated_width(all[1]), 150);
  int rest = gtk_widget_get_allocated_width(bar()) - 100 - 150 - 3 * 8;
  EXPECT_EQ(gtk_widget_get_allocated_width(all[2]), rest);
  CONTROLCMD(window_.handle, kBar, 1, 2, reinterpret_cast<intptr_t>("third"), nullptr);
  EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(all[2])), "third");
}

TEST_F(StatusBar, NarrowStepStillGivesFortyPixels) {
  int32_t edges[] = {100, 110, -1};
  CONTROLCMD(window_.handle, kBar, 0, 3, reinterpret_cast<intptr_t>(edges), nullptr);
  ASSERT_TRUE(widths_settle(3));
  EXPECT_EQ(gtk_widget_get_allocated_width(panes(bar())[1]), 40);
}

TEST_F(StatusBar, AtMostThirtyTwoPanes) {
  int32_t edges[40];
  for (int i = 0; i < 40; ++i) edges[i] = 10 * (i + 1);
  CONTROLCMD(window_.handle, kBar, 0, 40, reinterpret_cast<intptr_t>(edges), nullptr);
  EXPECT_EQ(panes(bar()).size(), 32u);
  EXPECT_EQ(hvx_gtk_data_int(bar(), "hvx-status-pane-count"), 32);
  // A pane past the count keeps its text unset.
  CONTROLCMD(window_.handle, kBar, 1, 32, reinterpret_cast<intptr_t>("past"), nullptr);
  CONTROLCMD(window_.handle, kBar, 1, -1, reinterpret_cast<intptr_t>("before"), nullptr);
  for (GtkWidget* pane : panes(bar())) EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(pane)), " ");
}

TEST_F(StatusBar, UnreadableOrMissingEdgesChangeNothing) {
  void* block = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  CONTROLCMD(window_.handle, kBar, 0, 3, reinterpret_cast<intptr_t>(block), nullptr);
  CONTROLCMD(window_.handle, kBar, 0, 3, 0, nullptr);
  CONTROLCMD(window_.handle, kBar, 0, 0, reinterpret_cast<intptr_t>(&block), nullptr);
  munmap(block, 4096);
  EXPECT_EQ(panes(bar()).size(), 1u);
}

}  // namespace
