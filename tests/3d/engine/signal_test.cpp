// Termination of a program with a 3D window: the terminal is given back
// when a console session holds it, and the program dies by the signal, so
// its parent does not take it for a success.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <halvex.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "3d/platform.h"
#include "core/terminal_restore.h"
#include "support/child_process.h"

namespace {

int restore_pipe = -1;

void restore_terminal() {
  const char mark = 'R';
  [[maybe_unused]] ssize_t written = write(restore_pipe, &mark, 1);
}

TEST(Signals, TerminationRestoresTheTerminalAndEndsByTheSignal) {
  for (int number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(number);
    int ready[2], restored[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(restored), 0);
    const pid_t child = fork();
    if (child == 0) {
      restore_pipe = restored[1];
      hvx_set_terminal_restore(restore_terminal);
      int32_t screen[2] = {};
      const char state = C3DScreen_CreateWindowed(screen, 0, 0, 64, 64, 0, "signal") == 0 ? 1 : 0;
      [[maybe_unused]] ssize_t written = write(ready[1], &state, 1);
      for (;;) pause();
    }
    char state = 0;
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 1);
    kill(child, number);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), number);
    }
    char mark = 0;
    close(restored[1]);
    EXPECT_EQ(read(restored[0], &mark, 1), 1);
    EXPECT_EQ(mark, 'R');
    close(restored[0]);
    close(ready[0]);
    close(ready[1]);
  }
}

TEST(Signals, WithoutADisplayTheScreenFailsWithItsMessage) {
  const hvxtest::ChildResult child = hvxtest::run_in_child([] {
    unsetenv("DISPLAY");
    int32_t screen[2] = {77, 0};
    const bool failed = C3DScreen_CreateWindowed(screen, 0, 0, 64, 64, 0, "none") == -1 &&
                        screen[0] == 77 && hvx3d_platform_is_active() == 0;
    return failed ? 0 : 1;
  });
  EXPECT_EQ(child.exit_status, 0);
  EXPECT_EQ(child.err, "hvx_3d_linux: XOpenDisplay failed\n");
}

}  // namespace
#endif
