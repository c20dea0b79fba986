// PRINT and INPUT as bytes: through pipes, and through a terminal with and
// without the code page 437 translation.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <halvex.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "terminal_bytes.h"
#include "terminal_child.h"

namespace {

using hvxtest::enter_bytes;
using hvxtest::TerminalChild;
using hvxtest::visible;

std::string read_to_end(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

void set_translation(const char* value) {
  if (value) {
    setenv("HVX_CP437_UTF8", value, 1);
  } else {
    unsetenv("HVX_CP437_UTF8");
  }
}

// Runs the calls in a child whose standard output is a pipe and whose
// standard input holds `input`; what reached the pipe.
std::string printed_to_pipe(const char* translation, const std::function<void()>& calls,
                            const std::string& input = "") {
  int out[2];
  int in[2];
  if (pipe(out) != 0 || pipe(in) != 0) return "no pipe";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    close(in[1]);
    dup2(out[1], STDOUT_FILENO);
    dup2(in[0], STDIN_FILENO);
    const int null_device = open("/dev/null", O_WRONLY);
    dup2(null_device, STDERR_FILENO);
    // A terminal type alone does not ask for translation.
    setenv("TERM", "xterm", 1);
    set_translation(translation);
    calls();
    std::fflush(stdout);
    _exit(0);
  }
  close(out[1]);
  close(in[0]);
  [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
  close(in[1]);
  std::string text = read_to_end(out[0]);
  waitpid(pid, nullptr, 0);
  return text;
}

struct PrintCase {
  const char* name;
  const char* translation;  // HVX_CP437_UTF8, null for unset
  std::function<void()> calls;
  std::string bytes;
};

TEST(ConsolePrint, FormatsEachConversionToAPipe) {
  const PrintCase cases[] = {
      {"negative int", nullptr, [] { hvx_print_int(-42); }, "-42"},
      {"zero", nullptr, [] { hvx_print_int(0); }, "0"},
      {"most negative int", nullptr, [] { hvx_print_int(INT_MIN); }, "-2147483648"},
      {"unsigned", nullptr, [] { hvx_print("%u", 4294967295u); }, "4294967295"},
      {"hex", nullptr, [] { hvx_print("%x", 255); }, "ff"},
      {"octal", nullptr, [] { hvx_print("%o", 8); }, "10"},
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
      {"items in order", nullptr,
       [] {
         hvx_print_str("A");
         hvx_print_int(7);
         hvx_print("%s-%d\n", "x", -1);
       },
       "A7x--1\n"},
      {"long", nullptr, [] { hvx_print("%ld", 1L << 40); }, "1099511627776"},
      {"l before another letter", nullptr, [] { hvx_print("%lq"); }, "q"},
      {"0xB0 translated", "1", [] { hvx_print_str("\xB0"); }, "\xE2\x96\x91"},
      {"0x82 translated", "1", [] { hvx_print_str("\x82"); }, "\xC3\xA9"},
      {"box corner translated", "1", [] { hvx_print_str("\xC9\xCD"); }, "\xE2\x95\x94\xE2\x95\x90"},
      {"0xFF translated", "1", [] { hvx_print_str("\xFF"); }, "\xC2\xA0"},
      {"translation switched off", "0", [] { hvx_print_str("\xB0"); }, "\xB0"},
      {"any other value is off", "yes", [] { hvx_print_str("\xB0"); }, "\xB0"},
      {"unset: a pipe is no terminal", nullptr, [] { hvx_print_str("\xB0"); }, "\xB0"},
      {"format bytes never translated", "1", [] { hvx_print("\xB0%c", 0xB0); }, "\xB0\xB0"},
  };
  for (const PrintCase& c : cases) {
    EXPECT_EQ(visible(printed_to_pipe(c.translation, c.calls)), visible(c.bytes)) << c.name;
  }
}

TEST(ConsoleInput, ReadsLinesFromAPipe) {
  const std::string long_line(2000, 'x');
  std::string results;
  const std::string printed = printed_to_pipe(
      nullptr,
      [] {
        std::string seen;
        seen += hvx_input("Name? ");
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
      "Ann\r\n  padded  \n" + long_line + "\nlast");
  EXPECT_EQ(visible(printed), visible("Name? \nAnn\r|  padded  |1023+977|last|"));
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
    TerminalChild::wait_go();
    return 0;
  });
  if (child.next_report() != "ready") return "no child";
  const std::size_t start = child.output().size();
  child.go();
  if (child.next_report() != "done") return "no result";
  child.wait_until([&](const std::string& out) { return out.size() >= start + expected; }, 2000);
  std::string bytes = child.output().substr(start);
  child.go();
  child.wait_exit();
  return bytes;
}

TEST(ConsolePrint, TranslatesForATerminalAndErasesAfterUnfinishedItems) {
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
    seen += '|';
    seen += hvx_input(nullptr);
    hvx_closeconsole();
    TerminalChild::report(seen);
    TerminalChild::report(hvx_input("Name? "));
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  child.type("abc\n");
  EXPECT_EQ(child.next_report(), "abc|");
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
  ASSERT_TRUE(child.wait_for("end\033[K", 20000));
  std::size_t count = 0;
  for (auto at = child.output().find(item); at != std::string::npos;
       at = child.output().find(item, at + item.size())) {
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
