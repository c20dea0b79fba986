// Every point of a control's visible box reaches that control: real clicks
// just inside each of its four edges are delivered to the control's widgets.
#include <gtest/gtest.h>

#include <string>

#include "support/gtk_control_window.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::Rect;
using hvxtest::gtk::loop_until;
namespace x11 = hvxtest::x11;

struct Kind {
  const char* name;
  int32_t type;
  int32_t style;
};

// The widget each button press was delivered to, seen before GTK handles it.
GtkWidget*& pressed_widget() {
  static GtkWidget* widget = nullptr;
  return widget;
}

void watch_presses(GdkEvent* event, gpointer) {
  if (event->type == GDK_BUTTON_PRESS) pressed_widget() = gtk_get_event_widget(event);
  gtk_main_do_event(event);
}

bool reached(GtkWidget* control) {
  GtkWidget* target = pressed_widget();
  return target && (target == control || gtk_widget_is_ancestor(target, control));
}

std::string describe(GtkWidget* widget) {
  return widget ? G_OBJECT_TYPE_NAME(widget) : "nothing";
}

class Edges : public testing::TestWithParam<Kind> {};

TEST_P(Edges, ClicksJustInsideEachEdgeReachTheControl) {
  const Kind& kind = GetParam();
  ControlWindow window;
  // Neighbours on every side, as in a form.
  hvx_control(window.handle, 85, "Left", 4, 50, 24, 24, 0, 2);
  // A multi-line edit is shown 12 pixels right of its template, as on Win32.
  hvx_control(window.handle, 85, "Right", 164, 50, 100, 24, 0, 3);
  hvx_control(window.handle, 82, "Above", 30, 24, 200, 24, 0, 4);
  hvx_control(window.handle, 82, "Below", 30, 76, 200, 24, 0, 5);
  ASSERT_EQ(hvx_control(window.handle, kind.type, "Text", 30, 50, 120, 24, kind.style, 7), 7);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(7));
  gdk_event_handler_set(watch_presses, nullptr, nullptr);
  GtkWidget* control = window.widget(7);
  Rect r = window.rect(7);
  struct Point {
    const char* edge;
    int x, y;
  };
  const Point points[] = {{"left", r.x + 3, r.y + r.height / 2},
                          {"right", r.x + r.width - 5, r.y + r.height / 2},
                          {"top", r.x + r.width / 2, r.y + 2},
                          {"bottom", r.x + r.width / 2, r.y + r.height - 3}};
  for (const Point& p : points) {
    pressed_widget() = nullptr;
    x11::click(window.x_window(), p.x, p.y);
    EXPECT_TRUE(loop_until([&] { return pressed_widget() != nullptr; })) << p.edge;
    EXPECT_TRUE(reached(control)) << p.edge << " edge at (" << p.x << ", " << p.y
                                  << ") of the box " << r.x << "," << r.y << " " << r.width << "x"
                                  << r.height << " went to " << describe(pressed_widget());
  }
}

TEST(Edges, AClickNearAnEditsRightEdgeTakesTheFocusFromACheckBox) {
  ControlWindow window;
  hvx_control(window.handle, 85, "Remember", 30, 10, 120, 24, 0, 2);
  hvx_control(window.handle, 81, "", 30, 50, 120, 24, 0, 7);
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(hvxtest::gtk::focus_window(window.handle));
  ASSERT_TRUE(window.laid_out(7));
  Rect r = window.rect(7);
  EXPECT_EQ(r.x, 42) << "shown right of the template's x";
  EXPECT_EQ(r.x + r.width, 150) << "ending at the template's right edge";
  window.click(2);
  ASSERT_TRUE(loop_until([&] { return gtk_widget_has_focus(window.widget(2)); }));
  x11::click(window.x_window(), r.x + r.width - 5, r.y + r.height / 2);
  EXPECT_TRUE(loop_until([&] { return gtk_widget_has_focus(window.widget(7)); }));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Edges,
                         testing::Values(Kind{"Button", 80, 0}, Kind{"Edit", 81, 0},
                                         Kind{"MultiLineEdit", 81, HVX_ES_MULTILINE},
                                         Kind{"CheckBox", 85, 0}, Kind{"Radio", 86, 0},
                                         Kind{"ComboBox", 84, 0}, Kind{"ScrollBar", 87, 0},
                                         Kind{"ListView", 11, 0}, Kind{"RichEdit", 10, 0}),
                         [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

}  // namespace
