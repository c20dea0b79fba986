// The screen without a display, in a real pseudo-terminal: its line, keys
// typed there, and the terminal given back as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <halvex.h>

#include "support/child_process.h"

namespace {

// Runs the screen with no display in child processes, most of them on a pseudo-terminal whose
// other end the test reads and types into. A child reports through its exit status, where 0 means
// success and other numbers name the step that failed, and through text it prints. The terminal's
// state is taken before the screen opens and compared after it has gone, whether by CLOSESCREEN,
// exit or a signal.
constexpr char kTtyLine[] =
    "hvx: 2D stub: press any key in this terminal to exit (no real framebuffer).\n";

struct TerminalState {
  termios attributes{};
  int flags = 0;
  // Compares the local and input modes, the control characters and the descriptor flags. Going
  // field by field avoids comparing padding bytes.
  bool operator==(const TerminalState& other) const {
    return flags == other.flags && attributes.c_lflag == other.attributes.c_lflag &&
           attributes.c_iflag == other.attributes.c_iflag &&
           std::memcmp(attributes.c_cc, other.attributes.c_cc, sizeof attributes.c_cc) == 0;
  }
};

TerminalState terminal_state() {
  TerminalState state;
  tcgetattr(STDIN_FILENO, &state.attributes);
  // Status flags such as O_NONBLOCK belong to the open file description, which forked processes
  // share. A flag left set by a child is therefore visible to its parent.
  state.flags = fcntl(STDIN_FILENO, F_GETFL);
  return state;
}

void start_without_display() {
  // Both variables have to go before hvx_init, so that neither X11 nor Wayland offers a display.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  hvx_init(0, nullptr);
}

// Runs body in a child on a new pseudo-terminal; `talk` gets the master.
int in_pty(int (*body)(), const std::function<void(int master)>& talk) {
  int master = -1;
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  // The child leaves with _exit, so it doesn't run exit handlers inherited from the test program.
  if (pid == 0) _exit(body());
  talk(master);
  int status = 0;
  waitpid(pid, &status, 0);
  // Closed after the wait, because closing the master hangs up the terminal and could end the
  // child early. A child killed by a signal gives -1.
  close(master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the terminal shows until `wanted` appears or 5 s pass.
std::string read_until(int master, const std::string& wanted) {
  std::string seen;
  for (int waited = 0; seen.find(wanted) == std::string::npos && waited < 5000; waited += 20) {
    pollfd watch{master, POLLIN, 0};
    if (poll(&watch, 1, 20) <= 0) continue;
    char chunk[256];
    ssize_t n = read(master, chunk, sizeof chunk);
    // On Linux reading the master fails once the other side is closed, so a child that has ended
    // stops the loop before the deadline.
    if (n <= 0) break;
    seen.append(chunk, static_cast<size_t>(n));
  }
  return seen;
}

int type_a_key() {
  start_without_display();
  TerminalState before = terminal_state();
  CREATESCREEN(320, 200, 32, nullptr);
  FILLSCREEN(0xFF0000);  // nothing to draw on: neutral
  DrawRect(0, 0, 5, 5, 0);
  if (FLIP(0) != 0) return 10;
  WAITKEY(5);
  std::string key = GETKEY();
  std::string after_key = GETKEY();
  CLOSESCREEN();
  // Compared before printing, so the "got" line appears when the terminal has already been given
  // back.
  if (!(terminal_state() == before)) return 11;
  std::printf("got[%s][%s]\n", key.c_str(), after_key.c_str());
  std::fflush(stdout);
  return 0;
}

TEST(TerminalFallback, TheLineThenATypedKeyEndsWaitkeyAndComesBackFromGetkey) {
  std::string shown;
  int status = in_pty(type_a_key, [&](int master) {
    // The key is sent after the screen's line has appeared, so it isn't typed before the screen
    // has started.
    shown = read_until(master, "exit (no real framebuffer).");
    ssize_t written = write(master, "k", 1);
    (void)written;
    shown += read_until(master, "got");
    shown += read_until(master, "\n");
  });
  EXPECT_EQ(status, 0);
  // Minus 2 drops the terminating zero and the newline, since the terminal turns "\n" into "\r\n".
  EXPECT_NE(shown.find(std::string(kTtyLine, sizeof kTtyLine - 2)), std::string::npos) << shown;
  EXPECT_NE(shown.find("got[k][]"), std::string::npos) << shown;
}

// The screen runs in a grandchild that ends by `ending`; its parent, on the
// same terminal, compares the terminal with what it was.
int (*g_ending)() = nullptr;

int end_by_exit() {
  // Unlike _exit, this runs the exit handlers, which is the path under test.
  std::exit(0);
}

int end_by_sigint() {
  raise(SIGINT);
  // Reached only if the signal doesn't end the process.
  return 12;
}

int screen_then_end() {
  start_without_display();
  // Taken before the fork, so that the parent still holds it when the grandchild is gone.
  TerminalState before = terminal_state();
  pid_t pid = fork();
  if (pid == 0) {
    CREATESCREEN(0, 0, 0, nullptr);
    TerminalState raw = terminal_state();
    // Without this check a screen that never touched the terminal would pass as one that restored
    // it.
    if (raw == before) _exit(13);  // the screen did take the terminal
    _exit(g_ending());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 13) return 13;
  return terminal_state() == before ? 0 : 14;
}

TEST(TerminalFallback, ExitRestoresTheTerminal) {
  // Set before in_pty forks, so that the child and the grandchild inherit it.
  g_ending = end_by_exit;
  EXPECT_EQ(in_pty(screen_then_end, [](int master) { read_until(master, "framebuffer"); }), 0);
}

TEST(TerminalFallback, SigintRestoresTheTerminal) {
  g_ending = end_by_sigint;
  EXPECT_EQ(in_pty(screen_then_end, [](int master) { read_until(master, "framebuffer"); }), 0);
}

TEST(TerminalFallback, NoTerminalAtAllGivesOneBlankKey) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    // A new session has no controlling terminal, so /dev/tty can't be opened. With stdin on
    // /dev/null as well, no keyboard is left.
    setsid();
    int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    start_without_display();
    CREATESCREEN(0, 0, 0, nullptr);
    WAITKEY(1);  // returns at once without a keyboard
    std::string first = GETKEY(), second = GETKEY();
    // The blank stands in for a key press once, so a program waiting for a key can go on; the
    // second call gives nothing.
    return first == " " && second.empty() ? 0 : 20;
  });
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err,
            "hvx: 2D stub: no keyboard tty (stdin nor /dev/tty); GETKEY will auto-exit once "
            "(non-interactive).\n");
}

TEST(TerminalFallback, AutomaticExitModeLeavesTheTerminalAlone) {
  std::string shown;
  int status = in_pty(
      [] {
        // Set in the child, before the screen starts, so the other tests don't see it.
        setenv("HVXC_2D_AUTOEXIT", "1", 1);
        start_without_display();
        TerminalState before = terminal_state();
        CREATESCREEN(0, 0, 0, nullptr);
        std::string first = GETKEY(), second = GETKEY();
        std::printf("keys[%s][%s]\n", first.c_str(), second.c_str());
        std::fflush(stdout);
        return terminal_state() == before ? 0 : 30;
      },
      [&](int master) { shown = read_until(master, "]\n"); });
  EXPECT_EQ(status, 0);
  // This mode prints no notice, and GETKEY gives the single blank without any key being typed.
  EXPECT_EQ(shown.find("hvx: 2D stub"), std::string::npos) << shown;
  EXPECT_NE(shown.find("keys[ ][]"), std::string::npos) << shown;
}

}  // namespace
