// The common requests answered by real keys and clicks while their own
// modal loops run, and message boxes outside event delivery.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <halvex.h>

#include "core/program_state.h"
#include "support/gtk_session.h"
#include "support/x11_display.h"

namespace {

namespace x11 = hvxtest::x11;

// Acts on the first mapped top-level of `type` once one is up, from inside
// the dialog's own loop.
class Answer {
 public:
  Answer(GType type, std::function<void(GtkWidget*)> act) : type_(type), act_(std::move(act)) {
    source_ = g_timeout_add(50, poll, this);
  }
  ~Answer() {
    if (source_) g_source_remove(source_);
  }
  Answer(const Answer&) = delete;
  Answer& operator=(const Answer&) = delete;

 private:
  static gboolean poll(gpointer data) {
    auto* self = static_cast<Answer*>(data);
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* at = windows; at && !found; at = at->next)
      if (G_TYPE_CHECK_INSTANCE_TYPE(at->data, self->type_) && gtk_widget_get_mapped(GTK_WIDGET(at->data)))
        found = GTK_WIDGET(at->data);
    g_list_free(windows);
    if (!found) return G_SOURCE_CONTINUE;
    self->source_ = 0;
    x11::focus(x11::window_of(found));
    hvxtest::gtk::pump();
    self->act_(found);
    return G_SOURCE_REMOVE;
  }

  GType type_;
  std::function<void(GtkWidget*)> act_;
  guint source_ = 0;
};

void type_text(const std::string& text) {
  for (char c : text) {
    KeySym key = c == '/' ? XK_slash : c == '.' ? XK_period : c == '_' ? XK_underscore
                                                                         : static_cast<KeySym>(c);
    if (c == '_') x11::key_down(XK_Shift_L);
    x11::key_tap(key);
    if (c == '_') x11::key_up(XK_Shift_L);
  }
}

class CommonDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("GSETTINGS_BACKEND", "memory", 1);  // the chooser keeps its settings here only
    window = hvx_openwindow(40, 40, 300, 200, 0, 0, "owner", nullptr);
    ASSERT_TRUE(hvxtest::gtk::loop_until_viewable(window));
    g_current_message = HVX_MSG_COMMAND;  // as from inside a handler
  }
  void TearDown() override {
    g_current_message = 0;
    hvx_closewindow(window);
  }
  int32_t window = 0;
};

TEST_F(CommonDialog, FileRequestGivesTheTypedPathAndCancelGivesEmpty) {
  // Lower-case letters and digits only: they are typed without Shift.
  const std::string made = "/tmp/hvx-filerequest-" + std::to_string(getpid());
  const char* folder = made.c_str();
  ASSERT_EQ(mkdir(folder, 0700), 0);
  const std::string path = std::string(folder) + "/notes.txt";
  std::fclose(std::fopen(path.c_str(), "w"));
  std::vector<std::string> filter_names;
  {
    Answer answer(GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkWidget* dialog) {
      GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog));
      for (GSList* at = filters; at; at = at->next)
        filter_names.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(at->data)));
      g_slist_free(filters);
      type_text(path);  // a leading "/" opens the location entry
      x11::key_tap(XK_Return);
    });
    EXPECT_EQ(std::string(filerequest("Open notes", window, 1, "Text|*.txt||Other|*.x", 0, 0, folder)),
              path);
  }
  EXPECT_EQ(filter_names, std::vector<std::string>{"Text"});
  {
    Answer answer(GTK_TYPE_FILE_CHOOSER_DIALOG,
                  [](GtkWidget* dialog) { hvxtest::gtk::click_widget(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL)); });
    EXPECT_STREQ(filerequest(nullptr, window, 1, nullptr, 0, 0, folder), "");
  }
  std::remove(path.c_str());
  rmdir(folder);
}

struct SaveAnswer {
  const char* name;
  const char* button;
  int32_t response;
};

void PrintTo(const SaveAnswer& answer, std::ostream* os) { *os << answer.name; }

class SaveChanges : public CommonDialog, public ::testing::WithParamInterface<SaveAnswer> {};

TEST_P(SaveChanges, EachButtonGivesItsResponse) {
  Answer answer(GTK_TYPE_MESSAGE_DIALOG, [](GtkWidget* dialog) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog)), "Save Changes?");
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), GetParam().response);
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button)), GetParam().button);
    hvxtest::gtk::click_widget(button);
  });
  EXPECT_EQ(hvx_confirm_save_changes(window, nullptr), GetParam().response);
}

const SaveAnswer kSaveAnswers[] = {
    {"Save", "Save", 1}, {"DontSave", "Don't Save", 0}, {"Cancel", "Cancel", -1}};

INSTANTIATE_TEST_SUITE_P(Buttons, SaveChanges, ::testing::ValuesIn(kSaveAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonDialog, MessageBoxInsideDeliveryShowsADialog) {
  std::string shown;
  Answer answer(GTK_TYPE_MESSAGE_DIALOG, [&](GtkWidget* dialog) {
    shown = gtk_window_get_title(GTK_WINDOW(dialog));
    x11::key_tap(XK_Return);
  });
  EXPECT_EQ(MESSAGEBOX(window, "All is well 100%s", "About"), 1);
  EXPECT_EQ(shown, "About");
}

TEST_F(CommonDialog, FontRequestWritesSizeWeightAndStyle) {
  Answer answer(GTK_TYPE_FONT_CHOOSER_DIALOG, [](GtkWidget* dialog) {
    gtk_font_chooser_set_font(GTK_FONT_CHOOSER(dialog), "Sans Bold Italic 14");
    x11::key_tap(XK_Return);
  });
  int32_t size = 10, weight = 0, italic = 0, extra = 5;
  std::string font = FONTREQUEST(window, &size, &weight, &italic, &extra);
  EXPECT_NE(font.find("14"), std::string::npos) << font;
  EXPECT_EQ(size, 14);
  EXPECT_EQ(weight, 700);
  EXPECT_EQ(italic, 1);
  EXPECT_EQ(extra, 0);
}

TEST_F(CommonDialog, ColourRequestCancelledGivesTheColourWithoutItsTopByte) {
  Answer answer(GTK_TYPE_COLOR_CHOOSER_DIALOG, [](GtkWidget*) { x11::key_tap(XK_Escape); });
  EXPECT_EQ(COLORREQUEST(window, 0xFF112233u), 0x00112233u);
}

struct Printed {
  const char* name;
  int32_t (*call)();
  const char* expected;
};

void PrintTo(const Printed& printed, std::ostream* os) { *os << printed.name; }

class OutsideDelivery : public ::testing::TestWithParam<Printed> {};

TEST_P(OutsideDelivery, MessageBoxPrintsInstead) {
  testing::internal::CaptureStderr();
  GetParam().call();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), GetParam().expected);
}

const Printed kPrinted[] = {
    {"WithCaption", [] { return MessageBox(0, "Ready", "Start"); }, "Start: Ready\n"},
    {"WithoutCaption", [] { return messagebox(0, "Ready", ""); }, "Ready\n"},
    {"NullText", [] { return MessageBox(0, nullptr, nullptr); }, "\n"},
    {"Statement", [] { return MESSAGEBOX(0, "100%s done", "Copy") - 1; }, "Copy: 100%s done\n"},
};

INSTANTIATE_TEST_SUITE_P(Calls, OutsideDelivery, ::testing::ValuesIn(kPrinted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
