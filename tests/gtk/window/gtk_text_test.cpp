// Program text made valid UTF-8 before GTK sees it.
#include <glib.h>
#include <gtest/gtest.h>

#include <string>

#include "gtk/window/gtk_text.h"

namespace {

struct TextCase {
  const char* name;
  const char* given;
  const char* expected;
};

class ToolkitText : public testing::TestWithParam<TextCase> {};

TEST_P(ToolkitText, IsValidUtf8) {
  hvx_gtk_text text(GetParam().given);
  EXPECT_STREQ(text.c_str(), GetParam().expected);
  EXPECT_TRUE(g_utf8_validate(text.c_str(), -1, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, ToolkitText,
    testing::Values(TextCase{"null", nullptr, ""}, TextCase{"ascii", "Score 10", "Score 10"},
                    TextCase{"utf8", "K\u00f6ln \u2014 \u20ac", "K\u00f6ln \u2014 \u20ac"},
                    TextCase{"windows_1252", "\x80 \x93quoted\x94 \xe9", "\u20ac \u201cquoted\u201d \u00e9"},
                    TextCase{"latin1_fallback", "a\x81z", "a\u0081z"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolkitTextIdentity, ValidUtf8IsUsedWithoutACopy) {
  const char* original = "unchanged";
  hvx_gtk_text text(original);
  EXPECT_EQ(text.c_str(), original);
}

}  // namespace
