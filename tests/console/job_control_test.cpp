// Ctrl-Z and fg in a real terminal: while the program is stopped the
// terminal is the shell's (cooked, blocking, main screen, cursor shown);
// continued, the program has its raw, non-blocking keyboard back and INKEY$
// answers again.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <halvex.h>

#include <functional>
#include <string>

#include "terminal_bytes.h"
#include "support/terminal_child.h"

namespace {

using hvxtest::enter_bytes;
using hvxtest::restore_alt_bytes;
using hvxtest::TerminalChild;
using hvxtest::visible;

const std::string resume_bytes = "\033[?1049h\033[?25l";

// A session that reports each key INKEY$ returns, until "q".
int report_keys() {
  hvx_openconsole();
  TerminalChild::report("ready");
  for (;;) {
    const char* key = INKEY$();
    if (key[0] == 'q') break;
    if (key[0] != '\0') TerminalChild::report(std::string("key ") + key);
    usleep(2000);
  }
  hvx_closeconsole();
  return 0;
}

bool keyboard_raw(const TerminalChild& child) {
  termios now{};
  tcgetattr(child.slave_fd(), &now);
  return (now.c_lflag & (ECHO | ICANON)) == 0 && child.nonblocking();
}

// The session open, then Ctrl-Z: the job stopped.
void stop_with_ctrl_z(TerminalChild& child) {
  ASSERT_EQ(child.next_report(), "ready");
  // Typed signal keys flush what the terminal has not passed on yet.
  ASSERT_TRUE(child.wait_for(enter_bytes));
  child.type("\032");
  ASSERT_EQ(child.next_report(), "stopped " + std::to_string(SIGTSTP));
}

// Continued in the foreground: INKEY$ answers, and Q ends the program with
// the terminal as before.
void expect_keys_until_q(TerminalChild& child) {
  child.type("k");
  EXPECT_EQ(child.next_report(), "key k");
  child.type("q");
  const int status = child.wait_exit();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(child.stty(), child.stty_at_start());
  EXPECT_FALSE(child.nonblocking());
}

struct StopCase {
  const char* name;
  std::function<void(TerminalChild&)> stop;
  int stop_signal;
  // SIGSTOP cannot be caught: the shell puts its own settings back.
  bool shell_resets;
};

TEST(ConsoleJobControl, StoppedTheTerminalIsTheShellsContinuedItIsRawAgain) {
  const StopCase cases[] = {
      {"Ctrl-Z typed", [](TerminalChild& child) { child.type("\032"); }, SIGTSTP, false},
      {"SIGTSTP sent", [](TerminalChild& child) { kill(child.pid(), SIGTSTP); }, SIGTSTP, false},
      {"SIGSTOP, and the shell resets the terminal",
       [](TerminalChild& child) { kill(child.pid(), SIGSTOP); }, SIGSTOP, true},
  };
  for (const StopCase& stop : cases) {
    SCOPED_TRACE(stop.name);
    TerminalChild child(TerminalChild::AsJob{}, report_keys);
    ASSERT_EQ(child.next_report(), "ready");
    // Typed signal keys flush what the terminal has not passed on yet.
    ASSERT_TRUE(child.wait_for(enter_bytes));
    ASSERT_TRUE(keyboard_raw(child));

    stop.stop(child);
    ASSERT_EQ(child.next_report(), "stopped " + std::to_string(stop.stop_signal));
    if (stop.shell_resets) child.reset_like_a_shell();
    EXPECT_EQ(child.stty(), child.stty_at_start());
    EXPECT_FALSE(child.nonblocking());
    if (!stop.shell_resets) {
      EXPECT_TRUE(child.wait_for(enter_bytes + restore_alt_bytes)) << visible(child.output());
    }

    kill(child.pid(), SIGCONT);
    EXPECT_TRUE(child.wait_until([&](const std::string&) { return keyboard_raw(child); }));
    if (!stop.shell_resets) {
      EXPECT_TRUE(child.wait_for(restore_alt_bytes + resume_bytes)) << visible(child.output());
    }
    expect_keys_until_q(child);
  }
}

// bg, then fg: continued in the background the program leaves the terminal
// as the shell has it (its first read stops it, as the terminal stops any
// background reader); continued in the foreground it takes it again.
TEST(ConsoleJobControl, ContinuedInTheBackgroundTheTerminalStaysTheShells) {
  TerminalChild child(TerminalChild::AsJob{}, report_keys);
  ASSERT_NO_FATAL_FAILURE(stop_with_ctrl_z(child));
  ASSERT_TRUE(child.foreground_to_shell());

  kill(child.pid(), SIGCONT);
  ASSERT_EQ(child.next_report(), "stopped " + std::to_string(SIGTTIN));
  EXPECT_EQ(child.stty(), child.stty_at_start());
  EXPECT_FALSE(child.nonblocking());

  ASSERT_TRUE(child.foreground_to_job());
  kill(child.pid(), SIGCONT);
  EXPECT_TRUE(child.wait_until([&](const std::string&) { return keyboard_raw(child); }));
  EXPECT_TRUE(child.wait_for(restore_alt_bytes + resume_bytes)) << visible(child.output());
  expect_keys_until_q(child);
}

// Stopped and ended while stopped, as the shell's kill does: the terminal
// stays as the stop left it, and the program ends by the signal.
TEST(ConsoleJobControl, EndedWhileStoppedLeavesTheTerminalTheShells) {
  TerminalChild child(TerminalChild::AsJob{}, report_keys);
  ASSERT_NO_FATAL_FAILURE(stop_with_ctrl_z(child));
  ASSERT_TRUE(child.wait_for(restore_alt_bytes));
  kill(child.pid(), SIGTERM);
  kill(child.pid(), SIGCONT);
  const int status = child.wait_exit();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(child.stty(), child.stty_at_start());
  EXPECT_FALSE(child.nonblocking());
  // Given back once, not taken again on the way out.
  const std::string after_enter = child.output().substr(enter_bytes.size());
  EXPECT_EQ(visible(after_enter), visible(restore_alt_bytes));
}

// The 2D screen without a display reads its keys from the terminal in raw
// mode of its own: a stop gives the terminal back, a continue takes it
// again, and GETKEY answers as before.
TEST(ConsoleJobControl, TheScreenKeyboardWithoutADisplayStopsAndContinuesAlike) {
  TerminalChild child(TerminalChild::AsJob{}, [] {
    CREATESCREEN(64, 32, 32, nullptr);
    TerminalChild::report("ready");
    for (;;) {
      const char* key = GETKEY();
      if (key[0] == 'q') break;
      if (key[0] != '\0') TerminalChild::report(std::string("key ") + key);
      usleep(2000);
    }
    CLOSESCREEN();
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  ASSERT_TRUE(keyboard_raw(child));
  child.type("\032");
  ASSERT_EQ(child.next_report(), "stopped " + std::to_string(SIGTSTP));
  EXPECT_EQ(child.stty(), child.stty_at_start());
  EXPECT_FALSE(child.nonblocking());

  child.reset_like_a_shell();
  kill(child.pid(), SIGCONT);
  EXPECT_TRUE(child.wait_until([&](const std::string&) { return keyboard_raw(child); }));
  expect_keys_until_q(child);
}

}  // namespace
