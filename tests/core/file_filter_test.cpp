// The filter strings of file requests, as programs write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/window/dialogs/file_filter.h"

static bool operator==(const hvx_file_filter& a, const hvx_file_filter& b) {
  return a.name == b.name && a.patterns == b.patterns;
}

namespace {

struct FilterCase {
  const char* name;
  const char* filter;
  std::vector<hvx_file_filter> expected;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

const std::string kLongPattern = "Long|*." + std::string(300, 'a');

const FilterCase kCases[] = {
    {"TwoPatternsThenIgnoredPair", "Images|*.png;*.jpg||Text|*.txt",
     {{"Images", {"*.png", "*.jpg"}}}},
    {"NamelessPairSkipped", "|*.x|Images|*.png", {{"Images", {"*.png"}}}},
    {"SeveralPairs", "Text|*.txt|All|*.*", {{"Text", {"*.txt"}}, {"All", {"*.*"}}}},
    {"EmptyPatternsSkipped", "A|;;|B|*.b", {{"B", {"*.b"}}}},
    {"NameWithoutPatternsEnds", "Name only", {}},
    {"LoneBar", "|", {}},
    {"OnlyBars", "||||", {}},
    {"Null", nullptr, {}},
    {"LongPatternCut", kLongPattern.c_str(),
     {{"Long", {"*." + std::string(253, 'a')}}}},
};

class FileFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilter, GivesTheNamedPairs) {
  EXPECT_EQ(hvx_parse_file_filter(GetParam().filter), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Strings, FileFilter, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
