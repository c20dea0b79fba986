// Controls land where a Win32 program put them: positions with the edit
// and value-static offsets, template sizes, stacking, setsize and the
// table's capacity.
#include <gtest/gtest.h>

#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"
#include "support/child_process.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::Rect;

struct GeometryCase {
  const char* name;
  int32_t type, style;
  const char* text;
  int32_t x, y, width, height;
  Rect expected;
  bool exact_size;  // GTK can honour the size exactly (it is above the theme's minimum)
};

class Geometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, ControlIsAtItsWin32Place) {
  const GeometryCase& c = GetParam();
  ControlWindow window;
  ASSERT_EQ(hvx_control(window.handle, c.type, c.text, c.x, c.y, c.width, c.height, c.style, 7), 7);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(7));
  Rect r = window.rect(7);
  EXPECT_EQ(r.x, c.expected.x);
  EXPECT_EQ(r.y, c.expected.y);
  if (c.exact_size) {
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Geometry,
    testing::Values(
        GeometryCase{"button", 80, 0, "OK", 30, 40, 100, 36, {30, 40, 100, 36}, true},
        GeometryCase{"button_alt_code", 128, 0, "OK", 30, 40, 100, 36, {30, 40, 100, 36}, true},
        GeometryCase{"check_box", 85, 0, "Check", 30, 40, 120, 24, {30, 40, 120, 24}, true},
        GeometryCase{"radio", 86, 0, "Radio", 30, 40, 120, 24, {30, 40, 120, 24}, true},
        GeometryCase{"edit_shifted", 81, 0, "", 10, 40, 160, 36, {22, 40, 148, 36}, true},
        GeometryCase{"edit_alt_code", 129, 0, "", 10, 40, 160, 36, {22, 40, 148, 36}, true},
        GeometryCase{"multiline_edit_shifted", 81, 4, "", 10, 40, 200, 100, {22, 40, 200, 100},
                     true},
        GeometryCase{"rich_edit", 10, 0, "text", 10, 40, 200, 100, {10, 40, 200, 100}, true},
        GeometryCase{"list_view", 11, 0, "", 10, 40, 200, 100, {10, 40, 200, 100}, true},
        GeometryCase{"line_list", 11, 0x4000, "", 10, 40, 200, 100, {10, 40, 200, 100}, true},
        GeometryCase{"static", 130, 0, "Label", 16, 8, 200, 22, {16, 8, 200, 22}, true},
        GeometryCase{"value_static_shifted", 82, 0, "", 10, 40, 80, 20, {50, 40, 80, 20}, true},
        GeometryCase{"wide_empty_static", 82, 0, "", 10, 40, 120, 20, {10, 40, 120, 20}, true},
        GeometryCase{"tall_empty_static", 82, 0, "", 10, 40, 80, 23, {10, 40, 80, 23}, true},
        GeometryCase{"negative_position", 80, 0, "OK", -5, -9, 60, 40, {0, 0, 60, 40}, true},
        GeometryCase{"scroll_bar", 87, 0, "", 20, 50, 150, 40, {20, 50, 150, 40}, true},
        GeometryCase{"combo_box", 84, 0, "", 20, 50, 140, 30, {20, 50, 140, 30}, false},
        GeometryCase{"plain_box", 93, 0, "", 20, 50, 40, 40, {20, 50, 40, 40}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Template, EditKeepsTheWidthItWasGiven) {
  ControlWindow window;
  hvx_control(window.handle, 81, "", 10, 10, 100, 24, 0, 1);
  hvx_control(window.handle, 81, "", 10, 50, 19, 24, 0, 2);
  EXPECT_EQ(hvx_gtk_data_int(window.widget(1), HVX_KEY_TEMPLATE_W), 88);
  EXPECT_EQ(hvx_gtk_data_int(window.widget(2), HVX_KEY_TEMPLATE_W), 19);
}

TEST(Template, TallComboBoxIsCutToThirtyPixels) {
  ControlWindow window;
  hvx_control(window.handle, 84, "", 10, 10, 120, 60, 0, 1);
  hvx_control(window.handle, 84, "", 10, 80, 120, 36, 0, 2);
  int w = 0, h = 0;
  gtk_widget_get_size_request(window.widget(1), &w, &h);
  EXPECT_EQ(h, 30);
  gtk_widget_get_size_request(window.widget(2), &w, &h);
  EXPECT_EQ(h, 36);
}

TEST(Template, LongLabelTextIsCutAtTheTemplateWidth) {
  ControlWindow window;
  hvx_control(window.handle, 130, "A label text far longer than the room it was given", 10, 10,
              90, 20, 0, 1);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(1));
  EXPECT_EQ(window.rect(1).width, 90);
  hvx_setcontroltext(window.handle, 1, "Another text that is also far too long for it");
  hvxtest::gtk::loop_for(100);
  EXPECT_EQ(window.rect(1).width, 90) << "the template holds after a text change";
  SETFONT(window.handle, "Sans", 20, 700, 0, 1);
  hvxtest::gtk::loop_for(100);
  EXPECT_EQ(window.rect(1).width, 90) << "the template holds after a font change";
}

// Index of a control's widget among the fixed's children: later is drawn on top.
int stack_index(const ControlWindow& window, int32_t id) {
  GtkWidget* fixed = hvx_gtk_content_area(window.toplevel());
  GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
  int index = g_list_index(children, window.widget(id));
  g_list_free(children);
  return index;
}

struct StackCase {
  const char* name;
  int32_t first_type, first_style, second_type, second_style;
  int32_t top_id;  // the control that must end up above the other
};

class Stacking : public testing::TestWithParam<StackCase> {};

TEST_P(Stacking, OverlappingControlsKeepTheirOrder) {
  const StackCase& c = GetParam();
  ControlWindow window;
  hvx_control(window.handle, c.first_type, "first", 20, 20, 120, 60, c.first_style, 1);
  hvx_control(window.handle, c.second_type, "second", 40, 30, 120, 60, c.second_style, 2);
  ASSERT_TRUE(window.show()) << "the order holds once the window is drawn";
  int32_t bottom_id = c.top_id == 1 ? 2 : 1;
  EXPECT_GT(stack_index(window, c.top_id), stack_index(window, bottom_id));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Stacking,
    testing::Values(StackCase{"label_then_button", 130, 0, 128, 0, 2},
                    StackCase{"button_then_label", 128, 0, 130, 0, 1},
                    StackCase{"list_then_button", 11, 0, 128, 0, 1},
                    StackCase{"button_then_line_list", 128, 0, 11, 0x4000, 2},
                    StackCase{"value_static_over_label", 130, 0, 130, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stacking, RaisingListsKeepsTheFocusedEntryFocused) {
  ControlWindow window;
  hvx_control(window.handle, 81, "typed", 10, 10, 120, 24, 0, 1);
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  gtk_widget_grab_focus(window.widget(1));
  hvx_control(window.handle, 11, "", 10, 60, 200, 100, 0, 2);
  hvxtest::gtk::pump();
  ASSERT_EQ(stack_index(window, 2), stack_index(window, 1) + 1) << "the list was raised";
  EXPECT_TRUE(gtk_widget_has_focus(window.widget(1)));
}

// Rows made bottom-up put every control out of order: the drawn window
// still has edits below labels below buttons, each kind top to bottom.
TEST(Stacking, RowsMadeBottomUpEndInOrder) {
  ControlWindow window(480, 700);
  constexpr int kRows = 20;
  for (int row = kRows - 1; row >= 0; --row) {
    hvx_control(window.handle, 130, "Name", 8, 8 + 30 * row, 100, 24, 0, 100 + row);
    hvx_control(window.handle, 129, "", 116, 8 + 30 * row, 200, 24, 0, 200 + row);
    hvx_control(window.handle, 128, "Go", 330, 8 + 30 * row, 90, 26, 0, 300 + row);
  }
  ASSERT_TRUE(window.show());
  int previous = stack_index(window, 200);
  for (int32_t id : {201, 218, 219, 100, 101, 119, 300, 301, 319}) {
    int index = stack_index(window, id);
    EXPECT_GT(index, previous) << "control " << id;
    previous = index;
  }
}

TEST(SetSize, NegativePositionHidesAndALaterOneShowsAgain) {
  ControlWindow window;
  hvx_control(window.handle, 128, "Move me", 10, 10, 80, 30, 0, 1);
  hvx_control(window.handle, 81, "", 10, 60, 100, 26, 0, 2);
  ASSERT_TRUE(window.show());
  setsize(window.handle, -1, 10, 80, 30, 1);
  EXPECT_FALSE(gtk_widget_get_visible(window.widget(1)));
  setsize(window.handle, 200, 120, 120, 40, 1);
  setsize(window.handle, 100, 200, 140, 36, 2);
  EXPECT_TRUE(hvxtest::gtk::loop_until([&] {
    Rect b = window.rect(1);
    Rect e = window.rect(2);
    return b.x == 200 && b.y == 120 && b.width == 120 && b.height == 40 && e.x == 112 &&
           e.y == 200 && e.width == 128;
  })) << "button " << window.rect(1).x << "," << window.rect(1).y << " " << window.rect(1).width
      << "x" << window.rect(1).height << ", edit " << window.rect(2).x << "," << window.rect(2).y
      << " " << window.rect(2).width;
}

TEST(SetSize, ValueStaticMovesWithItsOffset) {
  ControlWindow window;
  hvx_control(window.handle, 130, "", 10, 10, 60, 20, 0, 1);
  ASSERT_TRUE(window.show());
  setsize(window.handle, 100, 100, 60, 22, 1);
  EXPECT_TRUE(hvxtest::gtk::loop_until([&] { return window.rect(1).x == 140; }));
}

TEST(Radio, EachRadioButtonIsItsOwnGroup) {
  ControlWindow window;
  hvx_control(window.handle, 86, "One", 10, 10, 80, 24, 0, 1);
  hvx_control(window.handle, 86, "Two", 10, 40, 80, 24, 0, 2);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(window.widget(1)), TRUE);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(window.widget(2)), TRUE);
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(window.widget(1))));
  EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(window.widget(2))));
}

struct HidingCase {
  const char* name;
  int32_t type;
};

class DrawAreaHiding : public testing::TestWithParam<HidingCase> {};

TEST_P(DrawAreaHiding, TabsAndSplitsHideTheDrawingAreaForGood) {
  ControlWindow window;
  hvx_control(window.handle, GetParam().type, "", 0, 0, 200, 100, 0, 1);
  ASSERT_TRUE(window.show());
  GtkWidget* area = hvx_gtk_draw_area(window.toplevel());
  gtk_widget_show_all(window.toplevel());
  EXPECT_FALSE(gtk_widget_get_visible(area));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DrawAreaHiding,
                         testing::Values(HidingCase{"tab", 90}, HidingCase{"tab_alt", 144},
                                         HidingCase{"vertical_split", 91},
                                         HidingCase{"horizontal_split", 146}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatusBar, SitsAtTheBottomOfTheWindow) {
  ControlWindow window(300, 200);
  hvx_control(window.handle, 12, "Ready", 0, 0, 0, 0, 0, 1);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(1));
  Rect bar = window.rect(1);
  EXPECT_EQ(bar.y + bar.height, gtk_widget_get_allocated_height(window.toplevel()));
  char* text = GetControlText(window.handle, 1);
  EXPECT_STREQ(text, "");
  free(text);
}

TEST(Capacity, ControlBeyondTheTableIsShownButNotFound) {
  ControlWindow window;
  for (int i = 0; i < 1024; ++i) hvx_control(window.handle, 93, "", 0, 0, 1, 1, 0, 5000 + i);
  EXPECT_EQ(hvx_control(window.handle, 128, "Last", 10, 10, 80, 30, 0, 42), 42);
  EXPECT_EQ(CONTROLEXISTS(window.handle, 42), 0);
  GtkWidget* fixed = hvx_gtk_content_area(window.toplevel());
  GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
  bool shown = false;
  for (GList* l = children; l; l = l->next)
    if (GTK_IS_BUTTON(l->data)) shown = gtk_widget_get_visible(GTK_WIDGET(l->data));
  g_list_free(children);
  EXPECT_TRUE(shown);
}

TEST(Capacity, FirstRegistrationWins) {
  ControlWindow window;
  hvx_control(window.handle, 130, "first", 10, 10, 80, 20, 0, 3);
  hvx_control(window.handle, 130, "second", 10, 40, 80, 20, 0, 3);
  char* text = GetControlText(window.handle, 3);
  EXPECT_STREQ(text, "first");
  free(text);
}

TEST(Enable, DisablesAndEnablesTheControl) {
  ControlWindow window;
  hvx_control(window.handle, 128, "OK", 10, 10, 80, 30, 0, 1);
  EnableControl(window.handle, 1, 0);
  EXPECT_FALSE(gtk_widget_get_sensitive(window.widget(1)));
  ENABLECONTROL(window.handle, 1, 5);
  EXPECT_TRUE(gtk_widget_get_sensitive(window.widget(1)));
}

TEST(CreateControl, BuildsUnplacedWidgetsThatPackChildPlaces) {
  ControlWindow window;
  auto* button = static_cast<GtkWidget*>(CreateControl(80, "&Go", 0, 0, 0, 0, 0, 9));
  ASSERT_TRUE(GTK_IS_BUTTON(button));
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button)), "&Go") << "plain label";
  EXPECT_EQ(gtk_widget_get_parent(button), nullptr);
  EXPECT_EQ(hvx_lookup_control_widget(window.handle, 9), button);
  hvx_gtk_pack_child(window.handle, button, -4, 30, 70, 38);
  ASSERT_TRUE(window.show());
  EXPECT_TRUE(hvxtest::gtk::loop_until([&] {
    Rect r = window.rect(9);
    return r.x == 0 && r.y == 30 && r.width == 70 && r.height == 38;
  }));
}

struct DetachedCase {
  const char* name;
  int32_t type;
  GType (*expected)();
};

class Detached : public testing::TestWithParam<DetachedCase> {};

TEST_P(Detached, CreateControlBuildsTheKind) {
  auto* widget = static_cast<GtkWidget*>(CreateControl(GetParam().type, "x", 0, 0, 0, 0, 0, 1));
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(G_TYPE_CHECK_INSTANCE_TYPE(widget, GetParam().expected()));
  g_object_ref_sink(widget);
  g_object_unref(widget);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Detached,
    testing::Values(DetachedCase{"edit", 81, gtk_entry_get_type},
                    DetachedCase{"combo", 132, gtk_combo_box_text_get_type},
                    DetachedCase{"tab", 90, gtk_notebook_get_type},
                    DetachedCase{"radio_is_label", 86, gtk_label_get_type},
                    DetachedCase{"rich_edit_alt_is_text_page", 136, gtk_scrolled_window_get_type},
                    DetachedCase{"code_93_is_box", 93, gtk_box_get_type},
                    DetachedCase{"rich_edit_is_text_page", 10, gtk_scrolled_window_get_type},
                    DetachedCase{"status_bar_is_box", 12, gtk_box_get_type}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

int g_idle_runs = 0;

TEST(LargeForms, EventsArePumpedEverySixtyFourControls) {
  ControlWindow window;
  g_idle_add([](gpointer) -> gboolean {
    ++g_idle_runs;
    return G_SOURCE_REMOVE;
  }, nullptr);
  for (int i = 1; i < 64; ++i) hvx_control(window.handle, 93, "", 0, 0, 1, 1, 0, i);
  EXPECT_EQ(g_idle_runs, 0);
  hvx_control(window.handle, 93, "", 0, 0, 1, 1, 0, 64);
  EXPECT_EQ(g_idle_runs, 1);
}

TEST(Diagnostics, SetsizeIsTracedWhenAsked) {
  hvxtest::ChildResult child = hvxtest::run_in_child([] {
    setenv("HVX_TRACE", "1", 1);
    ControlWindow window;
    hvx_control(window.handle, 128, "x", 0, 0, 40, 40, 0, 3);
    setsize(window.handle, 5, 5, 40, 40, 3);
    std::string big(9000, 'b');
    hvx_setcontroltext(window.handle, 3, big.c_str());
    return 0;
  });
  EXPECT_NE(child.err.find("hvx: setsize win=1 id=3\n"), std::string::npos) << child.err;
  EXPECT_NE(child.err.find("hvx: setcontroltext win=1 id=3 len=9000\n"), std::string::npos);
}

TEST(Diagnostics, CreateControlWithoutADisplayReportsIt) {
  hvxtest::ChildResult child = hvxtest::run_in_child([] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return CreateControl(80, "x", 0, 0, 0, 0, 0, 1) == nullptr ? 0 : 1;
  });
  EXPECT_EQ(child.exit_status, 0);
  EXPECT_NE(child.err.find("ERROR: CreateControl: GTK init failed (no display?).\n"),
            std::string::npos)
      << child.err;
}

}  // namespace
