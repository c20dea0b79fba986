// Line reading as text and as numbers: line ends, the long-line cut, the
// trace of lines read.
#include <gtest/gtest.h>
#include <halvex/files.h>

#include <cstdint>
#include <string>
#include <vector>

#include "case_print.h"
#include "file_helpers.h"
#include "stderr_capture.h"

namespace {

struct TextCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TextLines : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextLines, ComeBackWithoutTheirEnds) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("lines.txt"), GetParam().bytes, "r");
  ASSERT_NE(file, nullptr);
  std::vector<std::string> lines;
  while (const char* line = hvx_read_line_str(file)) lines.emplace_back(line);
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(hvx_eof(file), 1);
  hvx_closefile(file);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TextLines,
    ::testing::Values(TextCase{"LF", "12\n34\n", {"12", "34"}},
                      TextCase{"CRLF", "12\r\n34\r\n", {"12", "34"}},
                      TextCase{"CR", "12\r34\r", {"12", "34"}},
                      TextCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      TextCase{"EmptyLines", "\n\r\n\r", {"", "", ""}},
                      TextCase{"OnlyCR", "\r\r\r", {"", "", ""}},
                      TextCase{"CRThenEnd", "x\r", {"x"}},
                      TextCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberLine {
  int32_t result;
  int32_t value;
};

struct NumberCase {
  const char* name;
  std::string bytes;
  std::vector<NumberLine> lines;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberLines : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberLines, GiveTheirLengthAndValue) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("numbers.txt"), GetParam().bytes, "r");
  ASSERT_NE(file, nullptr);
  for (const NumberLine& expected : GetParam().lines) {
    int32_t value = -99;
    EXPECT_EQ(hvx_read_line_int(file, &value), expected.result);
    EXPECT_EQ(value, expected.value);
  }
  // At the end the value is left alone.
  int32_t untouched = -99;
  EXPECT_EQ(hvx_read_line_int(file, &untouched), 0);
  EXPECT_EQ(untouched, -99);
  hvx_closefile(file);
}

const std::string digits_200(200, '7');

INSTANTIATE_TEST_SUITE_P(
    Ends, NumberLines,
    ::testing::Values(
        // The "\r" ends a line and leaves its "\n" as an empty line.
        NumberCase{"CRLF", "12\r\n34\r\n", {{2, 12}, {0, 0}, {2, 34}, {0, 0}}},
        NumberCase{"LF", "12\n34\n", {{2, 12}, {2, 34}}},
        NumberCase{"CR", "12\r34\r", {{2, 12}, {2, 34}}},
        NumberCase{"NoFinalEnd", "56", {{2, 56}}},
        NumberCase{"BlanksAndSign", "  -7x\n+8\n", {{5, -7}, {2, 8}}},
        NumberCase{"NoDigits", "abc\n\n", {{3, 0}, {0, 0}}},
        NumberCase{"OutOfRange", "2147483648\n-2147483649\n",
                   {{10, INT32_MAX}, {11, INT32_MIN}}},
        // 127 bytes at a time; the rest of the line stays for the next call.
        NumberCase{"LongerThan127", digits_200 + "\n", {{127, INT32_MAX}, {73, INT32_MAX}}},
        NumberCase{"OnlyCR", "\r\r", {{0, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLine, LongerThan65535IsCutAndTheRestComesNext) {
  hvxtest::TempFolder temp;
  std::string line(70000, 'a');
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('a' + i % 26);
  void* file = hvxtest::open_with(temp.file("long.txt"), line + "\r\nnext\n", "r");
  ASSERT_NE(file, nullptr);
  const char* first = hvx_read_line_str(file);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::string(first), line.substr(0, 65535));
  const char* rest = hvx_read_line_str(file);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(std::string(rest), line.substr(65535));
  EXPECT_EQ(std::string(hvx_read_line_str(file)), "next");
  EXPECT_EQ(hvx_read_line_str(file), nullptr);
  hvx_closefile(file);
}

struct CutCase {
  const char* name;
  std::size_t length;
  const char* end;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class LineAtTheCut : public ::testing::TestWithParam<CutCase> {};

// The cut is at 65535 bytes: a line end just after it ends that same line,
// one byte more than the cut becomes a line of one byte.
TEST_P(LineAtTheCut, EndsWhereItsLineEndIs) {
  const CutCase& c = GetParam();
  std::string line(c.length, 'a');
  for (std::size_t i = 0; i < line.size(); ++i) line[i] = static_cast<char>('a' + i % 26);
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("cut.txt"), line + c.end + "next" + c.end, "r");
  ASSERT_NE(file, nullptr);
  std::vector<std::string> lines;
  while (const char* read = hvx_read_line_str(file)) lines.emplace_back(read);
  hvx_closefile(file);
  std::vector<std::string> expected{line.substr(0, 65535)};
  if (c.length > 65535) expected.push_back(line.substr(65535));
  expected.emplace_back("next");
  EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineAtTheCut,
    ::testing::Values(CutCase{"Below_LF", 65534, "\n"}, CutCase{"Below_CRLF", 65534, "\r\n"},
                      CutCase{"At_LF", 65535, "\n"}, CutCase{"At_CRLF", 65535, "\r\n"},
                      CutCase{"At_CR", 65535, "\r"}, CutCase{"Above_LF", 65536, "\n"},
                      CutCase{"Above_CRLF", 65536, "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLine, EachLineIsItsOwnHeapCopy) {
  hvxtest::TempFolder temp;
  void* file = hvxtest::open_with(temp.file("two.txt"), "one\ntwo\n", "r");
  ASSERT_NE(file, nullptr);
  const char* one = hvx_read_line_str(file);
  const char* two = hvx_read_line_str(file);
  EXPECT_STREQ(one, "one");
  EXPECT_STREQ(two, "two");
  hvx_closefile(file);
}

TEST(TextLine, TraceNamesEvery512thLineWhenSwitchedOn) {
  hvxtest::TempFolder temp;
  std::string bytes;
  for (int i = 0; i < 512; ++i) bytes += "line\n";
  void* file = hvxtest::open_with(temp.file("many.txt"), bytes, "r");
  ASSERT_NE(file, nullptr);
  hvxtest::EnvGuard guard("HVX_TRACE");
  hvxtest::set_env("HVX_TRACE", "1");
  hvxtest::StderrCapture capture;
  while (hvx_read_line_str(file)) {
  }
  const std::string err = capture.text();
  // The counter runs over the whole process: one of any 512 lines is traced.
  unsigned long long count = 0;
  ASSERT_EQ(std::sscanf(err.c_str(), "hvx: read line %llu\n", &count), 1) << err;
  EXPECT_EQ(count % 512, 0u);
  EXPECT_EQ(err, "hvx: read line " + std::to_string(count) + "\n");
  hvx_closefile(file);
}

}  // namespace
