// PRINT's formatter and INPUT as bytes through pipes, on either back end.
#include <gtest/gtest.h>
#include <halvex.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

#include "console/terminal_bytes.h"
#include "contract/console/console_driver.h"
#include "contract/console/differences.h"

namespace {

using hvxtest::console::printed_to_pipe;
using hvxtest::visible;
using namespace hvxtest::contract::console;

std::string when_asked(const std::string& translated, const std::string& unchanged) {
  return kTranslatesForAPipeWhenAsked.mine() ? translated : unchanged;
}

TEST(ConsolePrint, FormatsEachConversionToAPipe) {
  const struct {
    const char* name;
    const char* translation;  // HVX_CP437_UTF8, null for unset
    std::function<void()> calls;
    std::string bytes;
  } cases[] = {
      {"negative int", nullptr, [] { hvx_print_int(-42); }, "-42"},
      {"zero", nullptr, [] { hvx_print_int(0); }, "0"},
      {"most negative int", nullptr, [] { hvx_print_int(INT_MIN); }, "-2147483648"},
      {"unsigned", nullptr, [] { hvx_print("%u", 4294967295u); }, "4294967295"},
      {"hex and octal", nullptr, [] { hvx_print("%x %o", 255, 8); }, "ff 10"},
      {"char", nullptr, [] { hvx_print("<%c>", 'A'); }, "<A>"},
      {"percent", nullptr, [] { hvx_print("50%%"); }, "50%"},
      {"%g large", nullptr, [] { hvx_print("%g", 1234567.0); }, "1.23457e+06"},
      {"%f as %g", nullptr, [] { hvx_print("%f", 0.5); }, "0.5"},
      {"%e as %g", nullptr, [] { hvx_print("%e", 0.0001); }, "0.0001"},
      {"empty format", nullptr, [] { hvx_print(""); }, "\n"},
      {"null format", nullptr, [] { hvx_print(nullptr); }, "\n"},
      {"newline", nullptr, [] { hvx_print_newline(); }, "\n"},
      {"trailing percent", nullptr, [] { hvx_print("100%"); }, "100"},
      {"unknown takes no argument", nullptr, [] { hvx_print("%q%d", 5); }, "5"},
      {"null %s", nullptr, [] { hvx_print("[%s]", static_cast<const char*>(nullptr)); }, "[]"},
      {"null text", nullptr, [] { hvx_print_str(nullptr); }, ""},
      {"no line erase outside a session", nullptr, [] { hvx_print_str("A"); }, "A"},
      {"items in order", nullptr,
       [] {
         hvx_print_str("A");
         hvx_print_int(7);
         hvx_print("%s-%d\n", "x", -1);
       },
       "A7x--1\n"},
      {"l before another letter", nullptr, [] { hvx_print("%lq"); }, "q"},
      {"0xB0 asked for", "1", [] { hvx_print_str("\xB0"); }, when_asked("\xE2\x96\x91", "\xB0")},
      {"0x82 asked for", "1", [] { hvx_print_str("\x82"); }, when_asked("\xC3\xA9", "\x82")},
      {"box corner asked for", "1", [] { hvx_print_str("\xC9\xCD"); },
       when_asked("\xE2\x95\x94\xE2\x95\x90", "\xC9\xCD")},
      {"0xFF asked for", "1", [] { hvx_print_str("\xFF"); }, when_asked("\xC2\xA0", "\xFF")},
      {"translation switched off", "0", [] { hvx_print_str("\xB0"); }, "\xB0"},
      {"any other value is off", "yes", [] { hvx_print_str("\xB0"); }, "\xB0"},
      {"unset: a pipe is neither terminal nor console", nullptr, [] { hvx_print_str("\xB0\xC9"); },
       "\xB0\xC9"},
      {"format bytes never translated", "1", [] { hvx_print("\xB0%c", 0xB0); }, "\xB0\xB0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(visible(printed_to_pipe(c.translation, c.calls)), visible(c.bytes)) << c.name;
  }
}

// Lines as INPUT returns them: a prompt first, a null prompt printing
// nothing, a carriage return kept, a line longer than the buffer in two parts, the last line
// without its line feed, then "" at the end of input.
TEST(ConsoleInput, ReadsLinesFromAPipe) {
  const std::string printed = printed_to_pipe(
      nullptr,
      [] {
        std::string seen = hvx_input("Name? ");
        seen += '|';
        seen += hvx_input(nullptr);
        seen += '|';
        const std::string first_part = hvx_input(nullptr);
        const std::string second_part = hvx_input(nullptr);
        seen += std::to_string(first_part.size()) + "+" + std::to_string(second_part.size());
        seen += '|';
        seen += hvx_input(nullptr);
        seen += '|';
        seen += hvx_input(nullptr);
        std::fprintf(stdout, "\n%s", seen.c_str());
      },
      "Ann\r\n  padded  \n" + std::string(2000, 'x') + "\nlast");
  EXPECT_EQ(visible(printed), visible("Name? \nAnn\r|  padded  |1023+977|last|"));
}

}  // namespace
