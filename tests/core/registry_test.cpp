// The window, control and handle tables.
#include <gtest/gtest.h>

#include <halvex/program.h>

#include "core/program_state.h"
#include "core/window/control_table.h"
#include "core/window/window_table.h"

namespace {

// Registers addresses of these slots in the window, control and handle tables and checks lookups,
// closed states and what happens when a table is full. Window handles and handle-table indexes
// start at 1, which leaves 0 to mean none. Nothing in the tests empties the tables, while they
// count on empty ones, so each needs a fresh process or a reset before it.
void* dummy[4] = {};  // stand-ins for toolkit objects: aligned, and no object type

TEST(WindowTable, HandlesCountUpAndTheFirstBecomesMain) {
  hvx_window_record* first = hvx_register_window(&dummy[0], nullptr);
  hvx_window_record* second = hvx_register_window(&dummy[1], nullptr);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->handle, 1);
  EXPECT_EQ(second->handle, 2);
  // Timer numbers are separate from handles: the second window has handle 2 but timer 1.
  EXPECT_EQ(second->timer_id, 1);
  EXPECT_EQ(g_main_window_handle, 1);
  EXPECT_EQ(hvx_lookup_window_platform(2), &dummy[1]);
}

TEST(WindowTable, The257thRegistrationFailsEvenWhenAllAreClosed) {
  for (int i = 0; i < HVX_MAX_WINDOWS; ++i) {
    hvx_window_record* record = hvx_register_window(&dummy[0], nullptr);
    ASSERT_NE(record, nullptr) << i;
    // Closing does not give the slot back, so the limit counts registrations, not open windows.
    hvx_mark_window_closed(record);
  }
  EXPECT_EQ(hvx_register_window(&dummy[0], nullptr), nullptr);
}

TEST(WindowTable, ClosedStateFollowsTheFirstRecordWithTheHandle) {
  hvx_window_record* main_window = hvx_register_window(&dummy[0], nullptr);
  hvx_window_record* other = hvx_register_window(&dummy[1], nullptr);
  hvx_window_record* third = hvx_register_window(&dummy[2], nullptr);
  EXPECT_EQ(hvx_window_closed(0), 1);
  EXPECT_EQ(hvx_window_closed(other->handle), 0);
  EXPECT_EQ(hvx_window_closed(99), 0) << "unknown while others are open";
  hvx_mark_window_closed(other);
  EXPECT_EQ(hvx_window_closed(2), 1);
  EXPECT_EQ(hvx_lookup_window_platform(2), nullptr);

  hvx_mark_window_closed(main_window);
  EXPECT_EQ(main_window->handle, 0) << "the main record gives up its handle";
  EXPECT_EQ(hvx_lookup_window_platform(1), nullptr);
  // No record carries handle 1 any more; the answer comes from the match with
  // g_main_window_handle.
  EXPECT_EQ(hvx_window_closed(1), 1) << "still the main handle";
  g_main_window_handle = 0;
  EXPECT_EQ(hvx_window_closed(1), 0) << "window 3 is still open";
  hvx_mark_window_closed(third);
  // Handle 1 is as unknown as before. The answer changes because no window is open now.
  EXPECT_EQ(hvx_window_closed(1), 1);
}

TEST(ControlTable, FirstRegistrationWinsAndAFullTableStoresNothing) {
  hvx_register_control(1, 7, &dummy[0]);
  hvx_register_control(1, 7, &dummy[1]);
  EXPECT_EQ(hvx_lookup_control_widget(1, 7), &dummy[0]);
  EXPECT_EQ(GetControlWidget(1, 7), &dummy[0]);
  EXPECT_EQ(CONTROLEXISTS(1, 7), 1);
  EXPECT_EQ(CONTROLEXISTS(2, 7), 0);
  // These 1022 calls and the two above make 1024, after which the table takes no more.
  for (int i = 2; i < 1024; ++i) hvx_register_control(3, i, &dummy[0]);
  EXPECT_EQ(hvx_register_control(4, 1, &dummy[0]), nullptr);
  EXPECT_EQ(CONTROLEXISTS(4, 1), 0);
}

// A widget resolves to the first record that holds it now: replacing or
// forgetting a record's widget hands the widget on to a later record.
TEST(ControlTable, WidgetLookupFollowsTheRecordsThatHoldIt) {
  hvx_register_control(1, 1, &dummy[2]);
  hvx_register_control(1, 2, &dummy[2]);
  hvx_control_record* first = hvx_find_control(1, 1);
  hvx_control_record* second = hvx_find_control(1, 2);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(hvx_find_control_by_platform(&dummy[2]), first);
  hvx_set_control_platform(first, nullptr);
  EXPECT_EQ(hvx_find_control_by_platform(&dummy[2]), second);
  hvx_set_control_platform(first, &dummy[2]);
  EXPECT_EQ(hvx_find_control_by_platform(&dummy[2]), first);
  hvx_set_control_platform(second, &dummy[3]);
  hvx_set_control_platform(first, &dummy[3]);
  EXPECT_EQ(hvx_find_control_by_platform(&dummy[2]), nullptr);
  EXPECT_EQ(hvx_find_control_by_platform(&dummy[3]), first);
  EXPECT_EQ(hvx_find_control_by_platform(nullptr), nullptr);
  EXPECT_EQ(hvx_find_control(2, 1), nullptr);
  EXPECT_EQ(hvx_find_control(1, -1), nullptr) << "ids do not wrap into other windows";
}

TEST(HandleTable, SameObjectSameIndexAndBoundsGiveNull) {
  EXPECT_EQ(hvx_hwnd_register(nullptr), 0);
  int32_t index = hvx_hwnd_register(&dummy[0]);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(hvx_hwnd_register(&dummy[0]), index);
  EXPECT_EQ(hvx_hwnd_resolve(index), &dummy[0]);
  EXPECT_EQ(hvx_hwnd_resolve(0), nullptr);
  EXPECT_EQ(hvx_hwnd_resolve(4096), nullptr);
  char objects[4096];
  // 4094 new addresses join dummy[0] and fill indexes 1 to 4095. objects[0] is left out so that an
  // unregistered address remains for the last check.
  for (int i = 1; i < 4095; ++i) ASSERT_NE(hvx_hwnd_register(&objects[i]), 0);
  EXPECT_EQ(hvx_hwnd_register(&objects[0]), 0) << "all 4095 slots in use";
}

}  // namespace
