// PRINT and INPUT as bytes on Linux: through a terminal with and without
// the code page 437 translation, slow and stopped terminals, and a Linux
// long (the formatter's table on pipes is in the console contract).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <halvex.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "terminal_bytes.h"
#include "contract/console/console_driver.h"
#include "support/terminal_child.h"

namespace {

using hvxtest::console::printed_to_pipe;
using hvxtest::enter_bytes;
using hvxtest::TerminalChild;
using hvxtest::visible;

// Changes the environment of the calling process. The tests call it inside the child, so one
// case's setting does not reach the next. Null removes a value inherited from whoever started the
// tests.
void set_translation(const char* value) {
  if (value) {
    setenv("HVX_CP437_UTF8", value, 1);
  } else {
    unsetenv("HVX_CP437_UTF8");
  }
}

// Long is 64 bits on Linux: "%ld" takes the whole of it.
TEST(ConsolePrint, LongConversionTakesALinuxLong) {
  EXPECT_EQ(printed_to_pipe(nullptr, [] { hvx_print("%ld", 1L << 40); }), "1099511627776");
}

// PRINT in a terminal the test opens: what the terminal receives, read
// until it is as long as the expected bytes (the terminal may pass them on
// a moment after the child wrote them).
std::string printed_to_terminal(const char* translation, bool session,
                                const std::function<void()>& calls, std::size_t expected) {
  TerminalChild child([&] {
    set_translation(translation);
    if (session) hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_go();
    calls();
    TerminalChild::report("done");
    // Holds the child until its bytes have been collected, because leaving a session writes
    // restore bytes after them.
    TerminalChild::wait_go();
    return 0;
  });
  if (child.next_report() != "ready") return "no child";
  // Measured while the child is held before its calls, to leave out what opening the session
  // wrote.
  const std::size_t start = child.output().size();
  child.go();
  if (child.next_report() != "done") return "no result";
  // The result is not checked: after two seconds without enough bytes, the shorter text is
  // returned and the caller's comparison shows what is missing.
  child.wait_until([&](const std::string& out) { return out.size() >= start + expected; }, 2000);
  std::string bytes = child.output().substr(start);
  child.go();
  child.wait_exit();
  return bytes;
}

TEST(ConsolePrint, TranslatesForATerminalAndErasesAfterUnfinishedItems) {
  // The "\r\n" in the expected bytes is the terminal's own output processing of a plain line feed.
  // Erasing depends on how the line feed is given: "B\n" as a format ends the line and gets no
  // erase, while "C\n" as text gets one after the line feed.
  const struct {
    const char* name;
    const char* translation;
    bool session;
    std::function<void()> calls;
    std::string bytes;
  } cases[] = {
      {"unset: a terminal shows UTF-8", nullptr, false, [] { hvx_print_str("\xB0"); },
       "\xE2\x96\x91"},
      {"switched off", "0", false, [] { hvx_print_str("\xB0"); }, "\xB0"},
      {"no erase outside a session", nullptr, false, [] { hvx_print_str("A"); }, "A"},
      {"session: item erases the rest of its line", nullptr, true, [] { hvx_print_str("A"); },
       "A\033[K"},
      {"session: a line end alone", nullptr, true, [] { hvx_print_newline(); }, "\r\n"},
      {"session: an item that ends its line", nullptr, true, [] { hvx_print("B\n"); }, "B\r\n"},
      {"session: a line feed inside %s does not count", nullptr, true,
       [] { hvx_print_str("C\n"); }, "C\r\n\033[K"},
      {"session: translated box", nullptr, true, [] { hvx_print_str("\xBA"); },
       "\xE2\x95\x91\033[K"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(visible(printed_to_terminal(c.translation, c.session, c.calls, c.bytes.size())), visible(c.bytes))
        << c.name;
  }
}

TEST(ConsoleInput, InASessionReturnsWhatWasTypedWithoutWaiting) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_input(4);
    std::string seen = hvx_input(nullptr);
    // The second call finds nothing typed and returns "" at once, so the report is "abc|".
    seen += '|';
    seen += hvx_input(nullptr);
    // Closing first gives the keyboard its echo and line editing back, so the INPUT below prompts
    // and waits for a whole line.
    hvx_closeconsole();
    TerminalChild::report(seen);
    TerminalChild::report(hvx_input("Name? "));
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  child.type("abc\n");
  EXPECT_EQ(child.next_report(), "abc|");
  // Typing before the prompt is out could put the echo ahead of it, and "Name? Bo" would not be
  // found in one piece.
  ASSERT_TRUE(child.wait_for("Name? "));
  child.type("Bo\n");
  EXPECT_EQ(child.next_report(), "Bo");
  EXPECT_EQ(child.wait_exit(), 0);
  // Typed in the session: not echoed; typed after it: echoed.
  EXPECT_EQ(child.output().find("abc"), std::string::npos) << visible(child.output());
  EXPECT_NE(child.output().find("Name? Bo"), std::string::npos) << visible(child.output());
  EXPECT_EQ(child.output().find(enter_bytes), 0u);
}

// A terminal that takes its output slowly: the session's keyboard is
// non-blocking, and so is the output that shares its terminal, yet every
// byte of every PRINT arrives.
TEST(ConsolePrint, ASlowTerminalLosesNothingInASession) {
  // 400 items of 500 characters make 200,000 bytes, far more than the terminal holds while nobody
  // reads it.
  constexpr int items = 400;
  const std::string item(500, 'p');
  TerminalChild child([&] {
    hvx_openconsole();
    TerminalChild::report("printing");
    for (int i = 0; i < items; ++i) {
      hvx_print_str(item.c_str());
      hvx_print_newline();
    }
    hvx_print_str("end");
    hvx_closeconsole();
    return 0;
  });
  ASSERT_EQ(child.next_report(), "printing");
  // The terminal reads nothing for a while, so the child finds it full.
  usleep(300000);
  // The erase sequence follows an item that does not end its line, so this marks the very last
  // PRINT as received.
  ASSERT_TRUE(child.wait_for("end\033[K", 20000));
  std::size_t count = 0;
  for (auto at = child.output().find(item); at != std::string::npos;
       at = child.output().find(item, at + item.size())) {
    // Only whole items count. One lost byte leaves a run of 499, which does not match, and the
    // bytes between items keep two runs from joining to hide the loss.
    ++count;
  }
  EXPECT_EQ(count, static_cast<std::size_t>(items));
  EXPECT_EQ(child.wait_exit(), 0);
}

// Ctrl-S: the terminal takes no output until Ctrl-Q.
void stop_output(TerminalChild& child) {
  child.type("\023");
  ASSERT_TRUE(child.wait_until([&](const std::string&) {
    pollfd room{child.slave_fd(), POLLOUT, 0};
    return poll(&room, 1, 0) == 0;
  })) << "output did not stop";
}

// PRINT waits while output is stopped, however long, and then every item
// arrives.
TEST(ConsolePrint, OutputStoppedWithCtrlSLosesNothing) {
  constexpr int items = 10;
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_go();
    for (int i = 0; i < items; ++i) hvx_print_str(("item " + std::to_string(i) + " ").c_str());
    TerminalChild::report("printed");
    TerminalChild::wait_go();
    hvx_closeconsole();
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  ASSERT_TRUE(child.wait_for(enter_bytes));
  stop_output(child);
  child.go();
  // Longer than a writer that gives up would wait before dropping bytes.
  usleep(1500000);
  child.type("\021");
  ASSERT_EQ(child.next_report(), "printed");
  std::string printed = enter_bytes;
  for (int i = 0; i < items; ++i) printed += "item " + std::to_string(i) + " \033[K";
  EXPECT_TRUE(child.wait_for(printed)) << visible(child.output());
  EXPECT_EQ(visible(child.output()), visible(printed));
  child.go();
  EXPECT_EQ(child.wait_exit(), 0);
}

// A program printing when output is stopped, then SIGTERM: it still ends by
// the signal, with the keyboard as before; the screen's restore bytes find
// no room and are lost.
TEST(ConsolePrint, SigtermWhileOutputIsStoppedStillEndsTheProgram) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    for (;;) {
      hvx_print_str("tick ");
      usleep(1000);
    }
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  stop_output(child);
  kill(child.pid(), SIGTERM);
  const int status = child.wait_exit();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(child.stty(), child.stty_at_start());
  EXPECT_FALSE(child.nonblocking());
  child.type("\021");
}

}  // namespace
