// Termination of a 3D program that holds a console session: the terminal
// comes back as it was, and the program ends by the signal.
#include <gtest/gtest.h>

#include <halvex.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/terminal_child.h"

namespace {

std::string display;

// In the child: a console session, then a 3D window; false when the window
// did not open. The session opens only without a display, the window needs
// one.
bool open_session_and_window() {
  hvx_openconsole();
  setenv("DISPLAY", display.c_str(), 1);
  int32_t screen[2] = {};
  return C3DScreen_CreateWindowed(screen, 0, 0, 64, 64, 0, "console") == 0;
}

class ConsoleSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ASSERT_FALSE(display.empty());
  }
};

TEST_F(ConsoleSignals, TerminationGivesTheTerminalBackAndEndsByTheSignal) {
  for (int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number);
    hvxtest::TerminalChild child([] {
      hvxtest::TerminalChild::report(open_session_and_window() ? "ready" : "failed");
      for (;;) pause();
      return 0;
    });
    ASSERT_EQ(child.next_report(), "ready");
    ASSERT_NE(child.stty(), child.stty_at_start()) << "the keyboard was not raw";
    kill(child.pid(), number);
    const int status = child.wait_exit();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), number);
    EXPECT_EQ(child.stty(), child.stty_at_start());
  }
}

// SIGINT and SIGTERM pending together: the first one's handler gives the
// terminal back and ends the program before the second can come in.
TEST_F(ConsoleSignals, TwoSignalsTogetherEndByTheFirst) {
  hvxtest::TerminalChild child([] {
    const bool ready = open_session_and_window();
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGINT);
    sigaddset(&both, SIGTERM);
    sigprocmask(SIG_BLOCK, &both, nullptr);
    raise(SIGTERM);
    raise(SIGINT);
    hvxtest::TerminalChild::report(ready ? "ready" : "failed");
    hvxtest::TerminalChild::wait_go();
    sigprocmask(SIG_UNBLOCK, &both, nullptr);
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  child.go();
  const int status = child.wait_exit();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGINT) << "the lower number is delivered first";
  EXPECT_EQ(child.stty(), child.stty_at_start());
}

}  // namespace
