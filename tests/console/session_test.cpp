// Console sessions in a real terminal: the bytes that enter and leave the
// alternate screen, the keyboard's settings during a session, and the
// terminal exactly as before however the program ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <halvex.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/window/layer_hooks.h"
#include "support/child_process.h"
#include "terminal_bytes.h"
#include "support/terminal_child.h"

namespace {

using hvxtest::enter_bytes;
using hvxtest::restore_alt_bytes;
using hvxtest::restore_plain_bytes;
using hvxtest::TerminalChild;
using hvxtest::visible;

// The settings belong to the terminal and not to a process, so the test reads through its own
// descriptor what the child has changed.
termios attributes(int fd) {
  termios now{};
  tcgetattr(fd, &now);
  return now;
}

TEST(ConsoleSession, WritesTheEnterAndRestoreBytes) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("open");
    // Keeps the session open while the test compares the opening bytes alone, before closing adds
    // more.
    TerminalChild::wait_go();
    hvx_closeconsole();
    return 0;
  });
  ASSERT_EQ(child.next_report(), "open");
  // The report does not travel through the terminal, so it can arrive before the opening bytes do.
  ASSERT_TRUE(child.wait_for(enter_bytes));
  EXPECT_EQ(visible(child.output()), visible(enter_bytes));
  child.go();
  const int status = child.wait_exit();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The session's own restore, then the exit hook's plain one.
  EXPECT_EQ(visible(child.output()),
            visible(enter_bytes + restore_alt_bytes + restore_plain_bytes));
}

TEST(ConsoleSession, KeyboardLosesOnlyEchoAndLineEditing) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("open");
    TerminalChild::wait_go();
    hvx_closeconsole();
    TerminalChild::report("closed");
    TerminalChild::wait_go();
    return 0;
  });
  const termios before = attributes(child.slave_fd());
  ASSERT_EQ(child.next_report(), "open");
  const termios during = attributes(child.slave_fd());
  // The exclusive or leaves just the flags that changed, and these must be exactly the two. ISIG
  // is therefore still on, which is what lets a typed Ctrl-C raise SIGINT in the endings test
  // below.
  EXPECT_EQ(before.c_lflag ^ during.c_lflag, static_cast<tcflag_t>(ECHO | ICANON));
  EXPECT_EQ(before.c_iflag, during.c_iflag);
  EXPECT_EQ(before.c_oflag, during.c_oflag);
  EXPECT_EQ(before.c_cflag, during.c_cflag);
  for (int i = 0; i < NCCS; ++i) EXPECT_EQ(before.c_cc[i], during.c_cc[i]) << "c_cc[" << i << "]";
  EXPECT_TRUE(child.nonblocking());

  child.go();
  ASSERT_EQ(child.next_report(), "closed");
  const termios after = attributes(child.slave_fd());
  EXPECT_EQ(before.c_lflag, after.c_lflag);
  EXPECT_FALSE(child.nonblocking());
  child.go();
  EXPECT_EQ(child.wait_exit(), 0);
}

TEST(ConsoleSession, ColourAndCursorBytesGoStraightToTheTerminal) {
  TerminalChild child([] {
    hvx_openconsole();
    // The expected 31;44 is 30 + (9 - 8) for the text and 40 + (12 - 8) for the background.
    COLOR(9, 12);
    LOCATE(5, 10);
    // Zero and negative positions are not clamped: they appear in the sequence as given, as in
    // "\033[-3;-7H".
    LOCATE(0, 0);
    LOCATE(-3, -7);
    hvx_closeconsole();
    return 0;
  });
  ASSERT_EQ(child.wait_exit(), 0);
  EXPECT_EQ(visible(child.output()),
            visible(enter_bytes + "\033[31;44m\033[5;10H\033[0;0H\033[-3;-7H" + restore_alt_bytes +
                    restore_plain_bytes));
}

TEST(ConsoleSession, RedirectedStandardOutputComesBackAfterTheSession) {
  char path[] = "/tmp/hvx_console_redirect_XXXXXX";
  // mkstemp writes the real name over the X characters, so path has to be a writable array. The
  // same array later names the file to unlink.
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  TerminalChild child([&] {
    // From here the child's standard output is the file. Opening the session points it at the
    // terminal and closing points it back, so "early " and "after" land in the file and "on
    // screen" does not.
    dup2(file, STDOUT_FILENO);
    // Still in the stream's buffer when the session opens: it belongs to
    // the file.
    std::fputs("early ", stdout);
    hvx_openconsole();
    hvx_print_str("on screen");
    TerminalChild::report(isatty(STDOUT_FILENO) ? "terminal" : "not a terminal");
    hvx_closeconsole();
    hvx_print_str("after");
    return 0;
  });
  EXPECT_EQ(child.next_report(), "terminal");
  ASSERT_EQ(child.wait_exit(), 0);
  char text[64] = {};
  // The child's descriptor shares its file position with this one, and its writes have moved that
  // to the end. pread with offset 0 reads from the start regardless, and the spare byte keeps the
  // text terminated.
  ASSERT_GE(pread(file, text, sizeof text - 1, 0), 0);
  close(file);
  unlink(path);
  EXPECT_STREQ(text, "early after");
  // Descriptor 2 is still the terminal at exit: the exit hook's restore.
  EXPECT_EQ(visible(child.output()),
            visible(enter_bytes + "on screen\033[K" + restore_alt_bytes + restore_plain_bytes));
}

TEST(ConsoleSession, OpeningAWindowWithoutADisplayEndsTheSession) {
  TerminalChild child([] {
    char name[] = "console";
    char* argv[] = {name, nullptr};
    hvx_init(1, argv);
    hvx_openconsole();
    // Both hooks have to be set while the session is open. Otherwise finding them empty after the
    // window call would prove nothing.
    const bool hooked = hvx_hooks().console.end_session && hvx_hooks().console.poll_input;
    TerminalChild::report("open");
    TerminalChild::wait_go();
    const int32_t window = hvx_openwindow(0, 0, 200, 100, 0, 0, "w", nullptr);
    const bool unhooked = !hvx_hooks().console.end_session && !hvx_hooks().console.poll_input;
    // Asked before the child exits, so it is the window call that must have brought echo back and
    // not the exit hook.
    const bool echo = (attributes(STDIN_FILENO).c_lflag & ECHO) != 0;
    // The expected "0 0 111" reads: no window, no active session, then hooks set before, hooks
    // cleared after, and echo on again.
    TerminalChild::report(std::to_string(window) + " " + std::to_string(hvx_console_tty_active) +
                          " " + std::to_string(hooked) + std::to_string(unhooked) +
                          std::to_string(echo));
    return 0;
  });
  ASSERT_EQ(child.next_report(), "open");
  EXPECT_NE(child.stty(), child.stty_at_start());
  child.go();
  EXPECT_EQ(child.next_report(), "0 0 111");
  EXPECT_EQ(child.stty(), child.stty_at_start());
  ASSERT_TRUE(WIFEXITED(child.wait_exit()));
  const std::string out = child.output();
  const auto restored = out.find(restore_alt_bytes);
  ASSERT_NE(restored, std::string::npos) << visible(out);
  EXPECT_EQ(out.find(enter_bytes), 0u);
  // The search starts at the restore bytes, so the message has to come after them, on the ordinary
  // screen where the user can still read it.
  EXPECT_NE(out.find("ERROR: GTK init failed", restored), std::string::npos) << visible(out);
}

// body runs in the child and reports "ready" once the keyboard is raw; end runs in the test
// against that waiting child.
struct EndingCase {
  const char* name;
  std::function<int()> body;
  // Ends a child that is waiting after its report; none: it is let go.
  std::function<void(TerminalChild&)> end;
  int signal_number;  // 0: a normal exit with status 0
};

// Does not return, so the child stays busy reading keys until a signal ends it. The return after
// each call is there for the body's result type.
void keep_polling() {
  for (;;) {
    INKEY$();
    usleep(2000);
  }
}

int poll_in_a_session() {
  // SIGQUIT's default action would leave a core file.
  prctl(PR_SET_DUMPABLE, 0);
  hvx_openconsole();
  TerminalChild::report("ready");
  keep_polling();
  return 0;
}

TEST(ConsoleEnding, TerminalIsAsBeforeHoweverTheProgramEnds) {
  const EndingCase cases[] = {
      {"closed by the program",
       [] {
         hvx_openconsole();
         TerminalChild::report("ready");
         TerminalChild::wait_go();
         hvx_closeconsole();
         return 0;
       },
       nullptr, 0},
      {"plain exit in a session",
       [] {
         hvx_openconsole();
         TerminalChild::report("ready");
         TerminalChild::wait_go();
         return 0;
       },
       nullptr, 0},
      {"INKEY$ only",
       [] {
         INKEY$();
         TerminalChild::report("ready");
         TerminalChild::wait_go();
         return 0;
       },
       nullptr, 0},
      {"Ctrl-C typed",
       [] {
         hvx_openconsole();
         TerminalChild::report("ready");
         keep_polling();
         return 0;
       },
       [](TerminalChild& child) { child.type("\003"); }, SIGINT},
      {"SIGTERM",
       [] {
         hvx_openconsole();
         TerminalChild::report("ready");
         keep_polling();
         return 0;
       },
       [](TerminalChild& child) { kill(child.pid(), SIGTERM); }, SIGTERM},
      {"Ctrl-\\ typed", poll_in_a_session, [](TerminalChild& child) { child.type("\034"); },
       SIGQUIT},
      {"SIGHUP", poll_in_a_session, [](TerminalChild& child) { kill(child.pid(), SIGHUP); },
       SIGHUP},
  };
  for (const EndingCase& ending : cases) {
    SCOPED_TRACE(ending.name);
    TerminalChild child(ending.body);
    ASSERT_EQ(child.next_report(), "ready");
    ASSERT_NE(child.stty(), child.stty_at_start()) << "the keyboard was not raw";
    if (ending.end) {
      ending.end(child);
    } else {
      child.go();
    }
    const int status = child.wait_exit();
    if (ending.signal_number) {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), ending.signal_number);
      EXPECT_NE(child.output().find(restore_alt_bytes), std::string::npos)
          << visible(child.output());
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << status;
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(child.stty(), child.stty_at_start());
    EXPECT_FALSE(child.nonblocking());
  }
}

// Two signals arrive together: the first one's handler runs to its end, so
// the terminal is put back once and the program ends by that signal (the
// lower number is delivered first).
TEST(ConsoleEnding, TwoSignalsTogetherRestoreOnceAndEndByTheFirst) {
  const struct {
    int first;
    int second;
  } pairs[] = {{SIGINT, SIGTERM}, {SIGHUP, SIGQUIT}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(std::to_string(pair.first) + " with " + std::to_string(pair.second));
    TerminalChild child([&] {
      prctl(PR_SET_DUMPABLE, 0);
      hvx_openconsole();
      sigset_t both;
      sigemptyset(&both);
      sigaddset(&both, pair.first);
      sigaddset(&both, pair.second);
      sigprocmask(SIG_BLOCK, &both, nullptr);
      raise(pair.second);
      raise(pair.first);
      TerminalChild::report("ready");
      TerminalChild::wait_go();
      sigprocmask(SIG_UNBLOCK, &both, nullptr);
      return 0;
    });
    ASSERT_EQ(child.next_report(), "ready");
    ASSERT_NE(child.stty(), child.stty_at_start()) << "the keyboard was not raw";
    child.go();
    const int status = child.wait_exit();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), pair.first);
    EXPECT_EQ(visible(child.output()), visible(enter_bytes + restore_alt_bytes));
    EXPECT_EQ(child.stty(), child.stty_at_start());
    EXPECT_FALSE(child.nonblocking());
  }
}

TEST(ConsoleWithoutTerminal, WritesNoSequencesAndReadsNoKeys) {
  const hvxtest::ChildResult result = hvxtest::run_in_child([] {
    // A new session has no controlling terminal, so the library cannot reach the one the tests may
    // have been started from.
    setsid();
    const int null_input = open("/dev/null", O_RDONLY);
    dup2(null_input, STDIN_FILENO);
    unsetenv("DISPLAY");
    hvx_openconsole();
    const bool no_key = INKEY$()[0] == '\0';
    const int32_t state = hvx_console_vt_getkeystate(81);
    hvx_print_str("text");
    hvx_closeconsole();
    // Called once more after the close, to show that it too writes nothing when there was never a
    // terminal.
    hvx_console_shutdown_tty();
    return no_key && state == -1 ? 0 : 1;
  });
  EXPECT_EQ(result.exit_status, 0);
  // Exactly the printed text: no enter, erase or restore bytes around it.
  EXPECT_EQ(result.out, "text");
  EXPECT_EQ(result.err, "");
}

}  // namespace
