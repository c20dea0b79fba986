// The GTK requests' own objects (the chooser's filters, the font chooser)
// answered while their modal loops run. What both back ends' requests and
// message boxes do is in the contract suite.
#include <gtest/gtest.h>
#include <X11/keysym.h>

#include <functional>
#include <string>
#include <vector>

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

TEST_F(CommonDialog, FileRequestShowsTheNamedFiltersBeforeTheDoubleBar) {
  std::vector<std::string> filter_names;
  Answer answer(GTK_TYPE_FILE_CHOOSER_DIALOG, [&](GtkWidget* dialog) {
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog));
    for (GSList* at = filters; at; at = at->next)
      filter_names.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(at->data)));
    g_slist_free(filters);
    x11::key_tap(XK_Escape);
  });
  EXPECT_STREQ(filerequest("Open notes", window, 1, "|*.x|Text|*.txt;*.md||Other|*.x", 0, 0, nullptr), "");
  EXPECT_EQ(filter_names, std::vector<std::string>{"Text"});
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

}  // namespace
