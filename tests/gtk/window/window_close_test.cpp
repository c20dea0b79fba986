// Closing windows: the user's close request, hvx_closewindow and its guards,
// and what stale handles find afterwards.
#include <gtest/gtest.h>

#include <halvex/window.h>

#include "core/program_state.h"
#include "gtk/menus/gtk_menu_state.h"
#include "core/window/dialogs/modal_state.h"
#include "gtk/window/gtk_window.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

using hvxtest::gtk::loop_until;
using hvxtest::gtk::loop_until_viewable;

TEST(CloseWindow, DestroysAnOrdinaryWindowAndKeepsItsSlot) {
  int32_t main_window = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t other = hvx_openwindow(10, 10, 100, 100, 0, 0, "other", nullptr);
  ASSERT_TRUE(loop_until_viewable(other));
  GtkWidget* toplevel = hvx_gtk_toplevel(other);
  g_object_add_weak_pointer(G_OBJECT(toplevel), reinterpret_cast<gpointer*>(&toplevel));
  hvx_closewindow(other);
  EXPECT_EQ(toplevel, nullptr) << "the GTK window is gone";
  EXPECT_EQ(hvx_window_closed(other), 1);
  EXPECT_EQ(hvx_window_closed(main_window), 0);
  EXPECT_EQ(g_main_window_handle, main_window);
  EXPECT_EQ(hvx_openwindow(10, 10, 100, 100, 0, 0, "third", nullptr), 3);
}

gboolean close_main_window(gpointer handle) {
  hvx_closewindow(GPOINTER_TO_INT(handle));
  return G_SOURCE_REMOVE;
}

bool g_gave_up = false;

gboolean give_up(gpointer) {
  g_gave_up = true;
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

TEST(CloseWindow, ClosingTheMainWindowEndsARunningNestedLoop) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  g_timeout_add(10, close_main_window, GINT_TO_POINTER(w));
  guint safety = g_timeout_add(5000, give_up, nullptr);
  gtk_main();
  EXPECT_FALSE(g_gave_up);
  if (!g_gave_up) g_source_remove(safety);
}

TEST(CloseWindow, ANestedLoopStartedRightAfterTheMainWindowClosedEndsToo) {
  int32_t w = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  hvx_closewindow(w);
  guint safety = g_timeout_add(5000, give_up, nullptr);
  gtk_main();
  EXPECT_FALSE(g_gave_up);
  if (!g_gave_up) g_source_remove(safety);
}

class MenuGuard : public testing::Test {
 protected:
  void SetUp() override {
    main_window_ = hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
    dialog_ = hvx_openwindow(10, 10, 100, 100, 0, 0, "dialog", nullptr);
    g_last_menu_activation_time = static_cast<int32_t>(g_get_monotonic_time() / 1000);
    g_last_menu_id = 7;
  }
  int32_t main_window_ = 0, dialog_ = 0;
};

TEST_F(MenuGuard, RefusesToCloseOtherWindowsRightAfterAMenuPick) {
  testing::internal::CaptureStderr();
  hvx_closewindow(dialog_);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(hvx_gtk_toplevel(dialog_), nullptr);
  EXPECT_EQ(err.rfind("WARNING: hvx_closewindow called ", 0), 0u) << err;
  EXPECT_NE(err.find(" ms after menu activation (menu_id=7) - BLOCKING!\n"), std::string::npos);
}

TEST_F(MenuGuard, InsideTheMenuHandlerAndForTheMainWindowItCloses) {
  g_hvx_inside_menu_handler = 1;
  hvx_closewindow(dialog_);
  g_hvx_inside_menu_handler = 0;
  EXPECT_EQ(hvx_window_closed(dialog_), 1);
  hvx_closewindow(main_window_);
  EXPECT_EQ(g_main_window_handle, 0);
}

TEST(ModalClose, UserClosingTheModalDialogGivesResultTwo) {
  hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t dialog = hvx_openwindow(10, 10, 100, 100, 0, 0, "dialog", nullptr);
  ASSERT_TRUE(loop_until_viewable(dialog));
  g_hvx_domodal_win = dialog;
  g_hvx_domodal_result = 5;
  hvxtest::x11::request_close(hvxtest::gtk::x_window(dialog));
  ASSERT_TRUE(loop_until([dialog] { return hvx_window_closed(dialog) == 1; }));
  EXPECT_EQ(g_hvx_domodal_result, 2);
}

TEST(ModalClose, AnExplicitResultSurvivesTheClose) {
  hvx_openwindow(10, 10, 100, 100, 0, 0, "main", nullptr);
  int32_t dialog = hvx_openwindow(10, 10, 100, 100, 0, 0, "dialog", nullptr);
  g_hvx_domodal_win = dialog;
  g_hvx_domodal_result = 5;
  g_hvx_domodal_result_explicit = 1;
  hvx_closewindow(dialog);
  EXPECT_EQ(hvx_window_closed(dialog), 1);
  EXPECT_EQ(hvx_lookup_window_platform(dialog), nullptr);
  EXPECT_EQ(g_hvx_domodal_result, 5);
}

}  // namespace
