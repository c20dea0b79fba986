// The console as a user sees it: what a program's PRINT leaves on its
// screen, keys typed reaching INPUT, and how the program ends.
#include <gtest/gtest.h>
#include <halvex.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "contract/console/console_driver.h"
#include "contract/console/differences.h"
#include "support/wait.h"

namespace {

using hvxtest::console::ConsoleRun;
using namespace hvxtest::contract::console;

// A line typed at the keyboard. In a Linux session INPUT returns at once
// with what is there, "" when nothing is; on Windows it waits for Enter.
std::string typed_line() {
  std::string line;
  while ((line = hvx_input(nullptr)).empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return line;
}

// The screen stays until the test has read it and lets the program go.
int end_once_read() {
  typed_line();
  hvx_closeconsole();
  return 0;
}

// Lets a program waiting in end_once_read go; it ends normally.
void let_go(ConsoleRun& run) {
  run.type("q\n");
  EXPECT_EQ(run.exit_code(), 0);
}

HVX_CONSOLE_PROGRAM(greeter) {
  hvx_print_str("left behind");
  hvx_print_newline();
  hvx_openconsole();
  hvx_print_str("top");
  hvx_print_newline();
  hvx_print("%d %x %o %g|%f", -42, 255, 8, 1234567.0, 0.5);
  hvx_print_newline();
  hvx_print_str("\xC9\xCD\xBB \xB0\xB1\xB2");
  hvx_print_newline();
  hvx_print_str("Name? ");
  const std::string name = typed_line();
  hvx_print_newline();
  hvx_print("Hello, %s!", name.c_str());
  hvx_print_newline();
  return end_once_read();
}

TEST(ConsoleScreen, PrintShowsOnAClearedScreenAndTypedKeysReachInput) {
  ConsoleRun run(greeter);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.shows(4, 1, "Name? ")) << run.text_at(1, 1, 40);
  EXPECT_EQ(run.text_at(1, 1, 12), "top         ") << "the screen was cleared at opening";
  EXPECT_EQ(run.text_at(2, 1, 26), "-42 ff 10 1.23457e+06|0.5 ");
  EXPECT_EQ(run.text_at(3, 1, 7), "\u2554\u2550\u2557 \u2591\u2592\u2593")
      << "box and shade characters of code page 437";

  run.type("Ann\n");
  ASSERT_TRUE(run.shows(5, 1, "Hello, Ann!")) << run.text_at(5, 1, 20);
  EXPECT_EQ(run.text_at(4, 1, 12), "Name?       ") << "typed keys are not echoed";
  let_go(run);
}

// Two answers typed in one go, each ended by Enter and nothing after it.
HVX_CONSOLE_PROGRAM(two_answers) {
  hvx_openconsole();
  hvx_print_str("Answers? ");
  const std::string first = typed_line();
  const std::string second = typed_line();
  hvx_print("[%s][%s]", first.c_str(), second.c_str());
  hvx_print_newline();
  return end_once_read();
}

TEST(ConsoleScreen, EnterEndsEachInputWithNoFurtherKey) {
  ConsoleRun run(two_answers);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.shows(1, 1, "Answers? "));
  run.type("one\ntwo\n");
  EXPECT_TRUE(run.shows(1, 10, "[one][two]")) << run.text_at(1, 1, 30);
  let_go(run);
}

HVX_CONSOLE_PROGRAM(overprinter) {
  hvx_openconsole();
  hvx_print_str("abcdef\r");
  hvx_print_str("xy");
  hvx_print_newline();
  hvx_print_str("ready");
  hvx_print_newline();
  return end_once_read();
}

TEST(ConsoleScreen, AnItemOverAnEarlierLine) {
  ConsoleRun run(overprinter);
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.shows(2, 1, "ready"));
  EXPECT_EQ(run.text_at(1, 1, 6), kUnfinishedItemErasesRestOfLine.mine() ? "xy    " : "xycdef");
  let_go(run);
}

HVX_CONSOLE_PROGRAM(last_words) {
  char name[] = "console";
  char* argv[] = {name, nullptr};
  hvx_init(1, argv);
  hvx_openconsole();
  hvx_print_str("done");
  // Where the end pauses, the test is let in to read first: a reader on the
  // console at the moment of the end counts as another process on it.
  if (kPausesAtExitAloneOnItsConsole.mine()) std::getchar();
  return 0;
}

// Ended normally, alone on the console it was given: on Windows its last
// output stays readable until a key is pressed; a terminal's program ends
// without waiting.
TEST(ConsoleScreen, AtTheEndTheLastOutputStaysReadable) {
  ConsoleRun run(last_words, /*pause_at_exit=*/true);
  ASSERT_TRUE(run.started());
  if (kPausesAtExitAloneOnItsConsole.mine()) {
    EXPECT_TRUE(run.shows(1, 1, "done"));
    run.type("k");
    // Off the console while the program takes the key, ends and decides
    // whether it is alone there (a slow console under load takes its time).
    hvxtest::pump_for(3000, [] {});
    EXPECT_TRUE(run.shows(2, 1, "Press any key to close...")) << run.text_at(2, 1, 30);
    EXPECT_TRUE(run.running());
    // Input typed before the prompt is discarded: keep pressing.
    EXPECT_TRUE(hvxtest::wait_until([&] { return !run.running(); }, 20000,
                                    [&] { run.type("k"); }));
  }
  EXPECT_EQ(run.exit_code(), 0);
}

}  // namespace
