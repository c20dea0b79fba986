// Text, fonts and colours of controls as the program sets them, and what
// reading them back and the screen show.
#include <gtest/gtest.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/gtk_control_window.h"
#include "gtk/controls/gtk_control.h"

namespace {

using hvxtest::ControlWindow;
using hvxtest::Rect;

std::string text_of(int32_t window, int32_t id) {
  char* text = GetControlText(window, id);
  std::string copy = text ? text : "<null>";
  free(text);
  return copy;
}

// A file in a fresh temporary directory, removed with it.
class TempFile {
 public:
  explicit TempFile(const char* name) {
    char pattern[] = "/tmp/hvx-ctl-XXXXXX";
    dir_ = mkdtemp(pattern);
    path_ = dir_ + "/" + name;
  }
  ~TempFile() {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
  }
  const char* path() const { return path_.c_str(); }

 private:
  std::string dir_, path_;
};

// A small red PNG made with gdk-pixbuf.
void write_png(const char* path, int width, int height) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  gdk_pixbuf_fill(pixbuf, 0xFF0000FF);
  ASSERT_TRUE(gdk_pixbuf_save(pixbuf, path, "png", nullptr, nullptr));
  g_object_unref(pixbuf);
}

void write_bytes(const char* path, const char* bytes) {
  FILE* file = std::fopen(path, "wb");
  ASSERT_NE(file, nullptr);
  std::fputs(bytes, file);
  std::fclose(file);
}

TEST(TextRoundTrip, TreeListGivesNothing) {
  ControlWindow window;
  ASSERT_EQ(hvx_control(window.handle, 11, "", 10, 10, 200, 60, 0, 1), 1);
  hvx_setcontroltext(window.handle, 1, "rows");
  EXPECT_EQ(text_of(window.handle, 1), "");
}

TEST(CreationText, LabelsDropAmpersandsAndButtonsMarkMnemonics) {
  ControlWindow window;
  hvx_control(window.handle, 130, "Save && &Quit&", 10, 10, 200, 20, 0, 1);
  hvx_control(window.handle, 128, "&Open && go", 10, 40, 120, 36, 0, 2);
  hvx_control(window.handle, 130, "&\xc3\xa9t\xc3\xa9", 10, 80, 200, 20, 0, 3);
  EXPECT_EQ(text_of(window.handle, 1), "Save & Quit&");
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(window.widget(2))), "_Open & go");
  EXPECT_EQ(text_of(window.handle, 3), "\xc3\xa9t\xc3\xa9") << "a whole UTF-8 character follows";
}

TEST(CreationText, OverlongCaptionIsCutNotOverrun) {
  ControlWindow window;
  std::string caption(2000, 'x');
  hvx_control(window.handle, 130, caption.c_str(), 10, 10, 200, 20, 0, 1);
  EXPECT_EQ(text_of(window.handle, 1), std::string(511, 'x'));
}

TEST(EntryText, SettingItsOwnTextLeavesTheCursor) {
  ControlWindow window;
  hvx_control(window.handle, 81, "", 10, 10, 200, 36, 0, 1);
  GtkEditable* entry = GTK_EDITABLE(window.widget(1));
  hvx_setcontroltext(window.handle, 1, "hello");
  EXPECT_EQ(gtk_editable_get_position(entry), 5) << "unfocused: cursor after the text";
  gtk_editable_set_position(entry, 2);
  hvx_setcontroltext(window.handle, 1, "hello");
  EXPECT_EQ(gtk_editable_get_position(entry), 2);
}

TEST(ButtonText, ShortCaptionsTurnLargeAndBoldAndStaySo) {
  ControlWindow window;
  hvx_control(window.handle, 128, "?", 10, 10, 120, 60, 0, 1);
  auto font_of = [&] {
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(window.widget(1)));
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(label), GTK_STATE_FLAG_NORMAL, "font",
                          &font, nullptr);
    std::string text = pango_font_description_to_string(font);
    pango_font_description_free(font);
    return text;
  };
  hvx_setcontroltext(window.handle, 1, "Fe");
  EXPECT_EQ(font_of(), "Sans Bold 18");
  hvx_setcontroltext(window.handle, 1, "Helium");
  EXPECT_EQ(font_of(), "Sans Bold 18");
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(window.widget(1))), "Helium");
}

struct ImageCase {
  const char* name;
  const char* file;
  bool write_png;
  const char* contents;  // written as bytes when not a PNG; null: no file
};

class ImageSwitch : public testing::TestWithParam<ImageCase> {};

TEST_P(ImageSwitch, StaticNamingAnImageBecomesAnImageInItsPlace) {
  const ImageCase& c = GetParam();
  TempFile file(c.file);
  if (c.write_png) write_png(file.path(), 24, 16);
  else if (c.contents) write_bytes(file.path(), c.contents);
  ControlWindow window;
  hvx_control(window.handle, 130, "placeholder", 30, 50, 100, 20, 0, 1);
  hvx_setcontroltext(window.handle, 1, file.path());
  GtkWidget* widget = window.widget(1);
  ASSERT_TRUE(GTK_IS_IMAGE(widget));
  ASSERT_TRUE(window.show());
  ASSERT_TRUE(window.laid_out(1));
  EXPECT_EQ(window.rect(1).x, 30);
  EXPECT_EQ(window.rect(1).y, 50);
  if (c.write_png) {
    EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(widget)), GTK_IMAGE_PIXBUF);
    Rect r = window.rect(1);
    EXPECT_TRUE(hvxtest::gtk::loop_until([&] {
      return window.screen_pixel(r.x + r.width / 2, r.y + r.height / 2) == 0xFF0000;
    }));
  }
  EXPECT_EQ(text_of(window.handle, 1), "");
  hvx_setcontroltext(window.handle, 1, file.path());  // the image control reloads
  EXPECT_EQ(window.widget(1), widget);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImageSwitch,
    testing::Values(ImageCase{"upper_case_png", "tile.PNG", true, nullptr},
                    ImageCase{"mixed_case_png", "tile.pNg", true, nullptr},
                    ImageCase{"missing_file", "absent.png", false, nullptr},
                    ImageCase{"corrupt_png", "broken.png", false, "\x89PNG not really"},
                    ImageCase{"corrupt_bmp", "broken.bmp", false, "BM"},
                    ImageCase{"empty_jpg", "empty.jpg", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageStatic, LoadsOnlyNamesWithAnExtension) {
  TempFile file("pic.png");
  write_png(file.path(), 8, 8);
  ControlWindow window;
  hvx_control(window.handle, 130, file.path(), 10, 10, 40, 40, 0xE, 1);
  hvx_control(window.handle, 130, "png", 10, 60, 40, 40, 0xE, 2);
  EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(window.widget(1))), GTK_IMAGE_PIXBUF);
  EXPECT_EQ(gtk_image_get_storage_type(GTK_IMAGE(window.widget(2))), GTK_IMAGE_EMPTY);
}

// The widget's computed font.
PangoFontDescription* computed_font(GtkWidget* widget) {
  PangoFontDescription* font = nullptr;
  gtk_style_context_get(gtk_widget_get_style_context(widget), GTK_STATE_FLAG_NORMAL, "font", &font,
                        nullptr);
  return font;
}

struct FontCase {
  const char* name;
  int32_t size, weight, flags;
  int expected_points;
  PangoWeight expected_weight;
  PangoStyle expected_style;
};

class Fonts : public testing::TestWithParam<FontCase> {};

TEST_P(Fonts, ControlTakesTheFont) {
  const FontCase& c = GetParam();
  ControlWindow window;
  hvx_control(window.handle, 130, "Text", 10, 10, 200, 30, 0, 1);
  SETFONT(window.handle, "Serif", c.size, c.weight, c.flags, 1);
  PangoFontDescription* font = computed_font(window.widget(1));
  EXPECT_STREQ(pango_font_description_get_family(font), "Serif");
  EXPECT_EQ(pango_font_description_get_size(font) / PANGO_SCALE, c.expected_points);
  EXPECT_EQ(pango_font_description_get_weight(font), c.expected_weight);
  EXPECT_EQ(pango_font_description_get_style(font), c.expected_style);
  pango_font_description_free(font);
  EXPECT_EQ(hvx_gtk_data_int(window.widget(1), HVX_KEY_FONT_PT), c.expected_points);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Fonts,
    testing::Values(
        FontCase{"size_zero_is_eleven", 0, 400, 0, 11, PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL},
        FontCase{"weight_599_normal", 14, 599, 0, 14, PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL},
        FontCase{"weight_600_bold", 14, 600, 0, 14, PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},
        FontCase{"italic", 12, 400, 1, 12, PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC}),
    [](const auto& info) { return std::string(info.param.name); });

struct CanvasFontCase {
  const char* name;
  const char* face;
  int32_t size, weight, flags;
  const char* expected;
};

class CanvasFont : public testing::TestWithParam<CanvasFontCase> {};

TEST_P(CanvasFont, IdZeroSetsTheWindowTextFont) {
  const CanvasFontCase& c = GetParam();
  ControlWindow window;
  SETFONT(window.handle, c.face, c.size, c.weight, c.flags, 0);
  auto* font = static_cast<const char*>(g_object_get_data(G_OBJECT(window.toplevel()), "canvas-font"));
  ASSERT_NE(font, nullptr);
  EXPECT_STREQ(font, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CanvasFont,
    testing::Values(CanvasFontCase{"bold_italic", "Serif", 14, 700, 1, "Serif italic bold 14"},
                    CanvasFontCase{"null_face", nullptr, 0, 400, 0, "Sans 11"},
                    CanvasFontCase{"empty_face", "", 9, 599, 2, "Sans 9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasFont, OverlongFaceIsCut) {
  ControlWindow window;
  std::string face(1000, 'f');
  SETFONT(window.handle, face.c_str(), 10, 400, 0, 0);
  auto* font = static_cast<const char*>(g_object_get_data(G_OBJECT(window.toplevel()), "canvas-font"));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(std::string(font), face.substr(0, 255)) << "the size is cut off with the face";
}

// A face name is program data: it must not be able to add CSS rules.
class HostileFace : public testing::TestWithParam<const char*> {};

TEST_P(HostileFace, CannotRewriteTheWidgetsStyle) {
  ControlWindow window;
  hvx_control(window.handle, 130, "Text", 10, 10, 200, 30, 0, 1);
  SETCONTROLCOLOR(window.handle, 1, RGB(0, 0, 255), HVX_NO_BACKGROUND);
  GtkStyleContext* context = gtk_widget_get_style_context(window.widget(1));
  GdkRGBA before{}, after{};
  gtk_style_context_get_color(context, GTK_STATE_FLAG_NORMAL, &before);
  SETFONT(window.handle, GetParam(), 13, 400, 0, 1);
  gtk_style_context_get_color(context, GTK_STATE_FLAG_NORMAL, &after);
  EXPECT_TRUE(gdk_rgba_equal(&before, &after));
  PangoFontDescription* font = computed_font(window.widget(1));
  EXPECT_EQ(pango_font_description_get_size(font) / PANGO_SCALE, 13);
  pango_font_description_free(font);
}

std::string hostile_face_name(const testing::TestParamInfo<const char*>& info) {
  const char* names[] = {"quote_ends_the_rule", "escaped_quote_ends_it", "trailing_backslash",
                         "quote_opens_a_rule"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Faces, HostileFace,
                         testing::Values("x\"; color: red; }", "x\\\"; color: red; } * { x",
                                         "x\\", "\"} label { color: red; } x { \""),
                         hostile_face_name);

TEST(Colours, EditTakesTextCaretAndBackground) {
  ControlWindow window;
  hvx_control(window.handle, 81, "x", 10, 10, 200, 100, 4, 1);
  SETCONTROLCOLOR(window.handle, 1, RGB(200, 10, 20), RGB(0, 0, 0));
  GtkWidget* view = hvx_gtk_edit_inner(window.widget(1));
  GdkRGBA colour{};
  gtk_style_context_get_color(gtk_widget_get_style_context(view), GTK_STATE_FLAG_NORMAL, &colour);
  EXPECT_NEAR(colour.red, 200 / 255.0, 0.01);
  GdkRGBA* caret = nullptr;
  gtk_style_context_get(gtk_widget_get_style_context(view), GTK_STATE_FLAG_NORMAL, "caret-color",
                        &caret, nullptr);
  ASSERT_NE(caret, nullptr);
  EXPECT_NEAR(caret->red, 200 / 255.0, 0.01);
  EXPECT_NEAR(caret->green, 10 / 255.0, 0.01);
  gdk_rgba_free(caret);
  EXPECT_TRUE(gtk_text_view_get_cursor_visible(GTK_TEXT_VIEW(view)));
}

}  // namespace
