// Control entry points with hostile handles, ids, texts and integers: the
// documented neutral result, the window's own controls untouched, no read
// of a destroyed widget, and no toolkit warning on standard error.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "core/stderr_capture.h"
#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"
#include "support/child_process.h"
#include "support/taken_text.h"

namespace {

using hvxtest::ControlWindow;

const std::string kMebibyte(size_t{1} << 20, 'm');
const char* const kTexts[] = {nullptr, "", kMebibyte.c_str(), "\xff\xfe\xc3(\x80"};
const int32_t kExtremes[] = {INT_MIN, -1, 0, INT_MAX};
int32_t g_closed = -1;  // the closed window of the case

using hvxtest::take;

struct Entry {
  const char* name;
  void (*call)(int32_t window, int32_t id);
};

const Entry kEntries[] = {
    {"hvx_control",
     [](int32_t w, int32_t id) {
       if (hvx_gtk_toplevel(w)) return;  // a new control of an open window
       for (const char* text : kTexts) EXPECT_EQ(hvx_control(w, 128, text, 0, 0, 9, 9, 0, id), 0);
     }},
    {"hvx_setcontroltext",
     [](int32_t w, int32_t id) {
       for (const char* text : kTexts) EXPECT_EQ(hvx_setcontroltext(w, id, text), 0);
     }},
    {"GetControlText", [](int32_t w, int32_t id) { EXPECT_EQ(take(GetControlText(w, id)), ""); }},
    {"setsize",
     [](int32_t w, int32_t id) {
       for (int32_t v : kExtremes) setsize(w, v, v, v, v, id);
     }},
    {"ENABLECONTROL",
     [](int32_t w, int32_t id) {
       EXPECT_EQ(ENABLECONTROL(w, id, 0), 0);
       EXPECT_EQ(EnableControl(w, id, INT_MIN), 0);
     }},
    {"SETCONTROLCOLOR",
     [](int32_t w, int32_t id) {
       EXPECT_EQ(SETCONTROLCOLOR(w, id, 0xFF0000, UINT32_MAX), w);
       EXPECT_EQ(SetControlColor(w, id, UINT32_MAX, 0), w);
       hvx_setcontrolcolor(w, id, 0, 0);
     }},
    {"hvx_setfont",
     [](int32_t w, int32_t id) {
       for (const char* face : kTexts)
         for (int32_t v : kExtremes) hvx_setfont(w, face, v, v, v, id ? id : 1);
     }},
    {"lookups",
     [](int32_t w, int32_t id) {
       // A closed window keeps its records; its widgets are gone.
       EXPECT_EQ(CONTROLEXISTS(w, id), w == g_closed && id == 10 ? 1 : 0);
       EXPECT_EQ(GetControlWidget(w, id), nullptr);
       EXPECT_EQ(hvx_lookup_control_widget(w, id), nullptr);
     }},
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class ControlsBadInput : public testing::TestWithParam<Entry> {};

// Handle 0 must not fall back to the main window, nor a missing id to the
// window's only control.
TEST_P(ControlsBadInput, AnswerNeutrallyAndTouchNoOtherControl) {
  hvxtest::StderrCapture capture;
  ControlWindow open;
  ASSERT_EQ(hvx_control(open.handle, 130, "keep", 10, 10, 100, 20, 0, 10), 10);
  ControlWindow closing;
  hvx_control(closing.handle, 130, "gone", 10, 10, 100, 20, 0, 10);
  hvx_closewindow(closing.handle);
  g_closed = closing.handle;
  const std::pair<int32_t, int32_t> targets[] = {
      {0, 0},        {-1, -1},        {12345, 12345}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
      {closing.handle, 10}, {open.handle, 12345}, {open.handle, INT_MIN}, {0, 10}};
  for (auto [window, id] : targets) {
    SCOPED_TRACE("window " + std::to_string(window) + ", id " + std::to_string(id));
    GetParam().call(window, id);
  }
  EXPECT_EQ(take(GetControlText(open.handle, 10)), "keep");
  EXPECT_TRUE(gtk_widget_get_sensitive(open.widget(10)));
  EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Entries, ControlsBadInput, testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// A widget of another window registered by hand is forgotten when that
// window goes, as the library's own controls are.
TEST(ControlsBadInput, AForeignWidgetIsForgottenWithItsWindow) {
  ControlWindow owner;
  ControlWindow other;
  hvx_control(other.handle, 130, "theirs", 10, 10, 100, 20, 0, 5);
  hvx_register_control(owner.handle, 10, other.widget(5));
  hvx_closewindow(other.handle);
  hvxtest::gtk::pump();
  EXPECT_EQ(hvx_lookup_control_widget(owner.handle, 10), nullptr);
  EXPECT_EQ(hvx_setcontroltext(owner.handle, 10, "x"), 0);
  EXPECT_EQ(take(GetControlText(owner.handle, 10)), "");
  setsize(owner.handle, 1, 1, 10, 10, 10);
  EXPECT_EQ(ENABLECONTROL(owner.handle, 10, 0), 0);
  SETCONTROLCOLOR(owner.handle, 10, 0xFF, 0xFF00);
  hvx_setfont(owner.handle, "Sans", 12, 400, 0, 10);
}

// Texts of any size and encoding reach real controls as valid UTF-8.
TEST(ControlsBadInput, HostileTextsReachRealControlsAsValidText) {
  hvxtest::StderrCapture capture;
  ControlWindow window;
  int32_t id = 1;
  for (int32_t type : {128, 129, 130, 81}) {
    for (const char* text : kTexts) {
      ASSERT_EQ(hvx_control(window.handle, type, text, 10, 10, 100, 24, 0, id), id);
      for (const char* again : kTexts) {
        hvx_setcontroltext(window.handle, id, again);
        std::string read = take(GetControlText(window.handle, id));
        EXPECT_TRUE(g_utf8_validate(read.c_str(), -1, nullptr)) << "type " << type;
      }
      ++id;
    }
  }
  EXPECT_EQ(capture.text(), "");
}

// Standard error without the documented line a list view writes after a
// fill.
std::string undocumented(const std::string& err) {
  std::istringstream lines(err);
  std::string rest;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("VX_LV pop ", 0) != 0 && line.rfind("HVX_LV pop ", 0) != 0) rest += line + "\n";
  return rest;
}

// Runs body in a child with the window shown; its standard error must hold
// nothing but documented lines (GTK prints its criticals there).
void expect_quiet(const std::function<void(ControlWindow&)>& body) {
  hvxtest::ChildResult child = hvxtest::run_in_child([&] {
    ControlWindow window(640, 480);
    body(window);
    if (!window.show()) return 2;
    hvxtest::gtk::loop_for(200);
    return 0;
  });
  EXPECT_EQ(child.exit_status, 0);
  EXPECT_EQ(undocumented(child.err), "");
}

int fixed_x(ControlWindow& window, int32_t id) {
  int x = 0;
  GtkWidget* widget = window.widget(id);
  gtk_container_child_get(GTK_CONTAINER(gtk_widget_get_parent(widget)), widget, "x", &x, nullptr);
  return x;
}

// Positions and sizes beyond what X holds are brought into it before they
// reach GTK, with the edit and value-static offsets added without overflow.
TEST(ControlsBadInput, ExtremeGeometryIsClampedToWhatXHolds) {
  hvxtest::StderrCapture capture;
  ControlWindow window;
  int32_t id = 1;
  for (int32_t type : {81, 130, 128, 11, 10}) {
    for (int32_t v : {INT_MIN, INT_MAX}) {
      SCOPED_TRACE("type " + std::to_string(type) + " at " + std::to_string(v));
      EXPECT_EQ(hvx_control(window.handle, type, "", v, v, v, v, 0, id), id);
      int width = 0, height = 0;
      gtk_widget_get_size_request(window.widget(id), &width, &height);
      EXPECT_EQ(fixed_x(window, id), v > 0 ? 32767 : type == 81 ? 12 : 0);
      EXPECT_LE(width, 32767);
      EXPECT_LE(height, 32767);
      ++id;
    }
  }
  hvx_control(window.handle, 81, "", 10, 10, 100, 24, 0, 50);
  setsize(window.handle, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 50);
  EXPECT_EQ(fixed_x(window, 50), 32767);
  int width = 0, height = 0;
  gtk_widget_get_size_request(window.widget(50), &width, &height);
  EXPECT_EQ(width, 32767 - 12);
  EXPECT_EQ(height, 32767);
  EXPECT_EQ(hvx_gtk_chars_approx_for_pixels(window.widget(50), INT_MAX), 4096);
  EXPECT_EQ(hvx_gtk_chars_approx_for_pixels(window.widget(50), INT_MIN), 1);
  EXPECT_EQ(capture.text(), "");
}

struct LineBuffer {
  const char* name;
  intptr_t size;
  std::size_t written;  // bytes of the receiving buffer the copy may change
};

class LineCopySize : public testing::TestWithParam<LineBuffer> {};

// Command 11 writes no byte past its size operand: 0 stands for 255 and a
// negative size allows nothing, on every kind of text view.
TEST_P(LineCopySize, WritesNothingPastTheSize) {
  const LineBuffer c = GetParam();
  hvxtest::StderrCapture capture;
  ControlWindow window;
  const std::string line(400, 'x');
  hvx_control(window.handle, 10, line.c_str(), 10, 10, 300, 120, 0, 1);
  hvx_control(window.handle, 81, line.c_str(), 10, 140, 300, 120, HVX_ES_MULTILINE, 2);
  for (int32_t id : {1, 2}) {
    SCOPED_TRACE("control " + std::to_string(id));
    char buffer[512];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(CONTROLCMD(window.handle, id, 11, 0, c.size, buffer), 0);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < sizeof buffer; ++i)
      if (buffer[i] != '#') changed = i + 1;
    EXPECT_EQ(changed, c.written);
  }
  EXPECT_EQ(capture.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LineCopySize,
                         testing::Values(LineBuffer{"MinusOne", -1, 0},
                                         LineBuffer{"Minimum", INTPTR_MIN, 0},
                                         LineBuffer{"IntMinimum", INT_MIN, 0},
                                         LineBuffer{"Zero", 0, 255}, LineBuffer{"One", 1, 1},
                                         LineBuffer{"Ten", 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every list command on a tree-form list view before its first draw:
// nothing to scroll yet, and nothing for GTK to complain of.
TEST(ControlsBadInput, ATreeListWorkedBeforeItIsDrawnIsQuiet) {
  expect_quiet([](ControlWindow& window) {
    hvx_control(window.handle, 11, "", 10, 10, 300, 200, 0, 7);
    CONTROLCMD(window.handle, 7, 0, 0, 0, nullptr);
    CONTROLCMD(window.handle, 7, 4, 0, reinterpret_cast<intptr_t>("Name"), nullptr);
    for (int32_t command : {0, 2, 6, 10, 12, 13, 14, 16}) {
      char buffer[255] = {};
      CONTROLCMD(window.handle, 7, command, 0, 0, buffer);
    }
    CONTROLCMD(window.handle, 7, 3, 0, reinterpret_cast<intptr_t>("row"), nullptr);
    CONTROLCMD(window.handle, 7, 0, 0, 0, nullptr);
  });
}

struct SmallKind {
  const char* name;
  int32_t type, style;
};

class SmallControl : public testing::TestWithParam<SmallKind> {};

// Text editors and list views keep their template size however small;
// their scroll bars must not complain of the room left to them.
TEST_P(SmallControl, ShowsWithoutToolkitWarnings) {
  const SmallKind kind = GetParam();
  expect_quiet([&](ControlWindow& window) {
    int32_t id = 1, x = 0;
    for (int32_t height : {1, 5, 12, 20, 28, 40}) {
      hvx_control(window.handle, kind.type, "some text\nand more\nand more", x, 10, 120, height,
                  kind.style, id++);
      x += 100;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmallControl,
                         testing::Values(SmallKind{"rich_edit", 10, 0},
                                         SmallKind{"list_view", 11, 0},
                                         SmallKind{"multi_line_edit", 81, HVX_ES_MULTILINE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
