// Keys typed at the terminal during a session: INKEY$'s order, cursor keys,
// the key state of the polled keys, the queue's capacity, and keys polled
// while the program waits.
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <halvex.h>

#include <string>
#include <vector>

#include "terminal_bytes.h"
#include "support/terminal_child.h"

namespace {

using hvxtest::TerminalChild;
using hvxtest::visible;

// The monotonic clock does not jump when the system's time is set, so the difference between two
// calls is a true duration.
long long now_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// What INKEY$ returns, call after call, until it returns "".
std::string keys_until_empty() {
  std::string keys;
  // One byte is taken from each result before the next call, so no returned pointer is used after
  // INKEY$ runs again. Cursor up therefore takes three turns of this loop: ESC, [ and A.
  for (const char* key = INKEY$(); key[0]; key = INKEY$()) keys += key[0];
  return keys;
}

// Types the bytes into a session before its first INKEY$ and reports what
// the calls then return.
std::string keys_returned_for(const std::string& typed) {
  TerminalChild child([count = static_cast<int>(typed.size())] {
    hvx_openconsole();
    TerminalChild::report("ready");
    // Waiting for the whole text before the first INKEY$ means the order of the results comes from
    // the queue, not from when each byte happened to arrive.
    TerminalChild::wait_input(count);
    TerminalChild::report(visible(keys_until_empty()));
    return 0;
  });
  if (child.next_report() != "ready") return "no session";
  child.type(typed);
  return child.next_report();
}

TEST(ConsoleKeys, QuitAndSlashKeysOvertakeWhatWasTypedBefore) {
  // Keys that overtake keep their own order among themselves: "ab/q" gives "/qab", where putting
  // each one at the very front in turn would give "q/ab". The escape case expects visible()'s
  // spelling of the ESC byte, not the byte itself.
  struct {
    const char* name;
    std::string typed;
    std::string returned;
  } const cases[] = {
      {"q after a, b, c", "abcq", "qabc"},
      {"slash, then q, before a, b", "ab/q", "/qab"},
      {"upper-case Q", "xyQ", "Qxy"},
      {"cursor up: three results", "\033[A", "\\x1b[A"},
      {"nothing special", "hello", "hello"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys_returned_for(c.typed), c.returned) << c.name;
  }
}

TEST(ConsoleKeys, QueueKeepsTheFirst512BytesAndStillTimesTheDroppedOnes) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_input(600);
    const std::string keys = keys_until_empty();
    // Three results in one report: how many bytes the queue kept, whether they are all 'a', and
    // the state of X.
    TerminalChild::report(std::to_string(keys.size()) + " " +
                          std::to_string(keys.find_first_not_of('a') == std::string::npos) + " " +
                          std::to_string(hvx_console_vt_getkeystate(88)));
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  // 512 + 1 + 87 = 600 bytes. The x is number 513, the first that no longer fits, so it is missing
  // from the keys yet its state still reads 1.
  child.type(std::string(512, 'a') + "x" + std::string(87, 'b'));
  EXPECT_EQ(child.next_report(), "512 1 1");
}

TEST(ConsoleKeys, TypedXHoldsItsKeyFor800Milliseconds) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_input(1);
    // The byte's time is taken when it is read, so never before start.
    const long long start = now_ms();
    const int32_t first = hvx_console_vt_getkeystate(88);
    while (hvx_console_vt_getkeystate(88) == 1 && now_ms() - start < 3000) usleep(5000);
    // The loop gives up after 3000 ms, so a key that is never released shows as a failed "held <
    // 3000" and not as a hang.
    const long long held = now_ms() - start;
    TerminalChild::report(std::to_string(first) + " " + std::to_string(held >= 800) + " " +
                          std::to_string(held < 3000) + " " +
                          std::to_string(hvx_console_vt_getkeystate(88)));
    // 65 is a key in range that was not typed and reads 0, while 256 and -1 lie outside the range
    // and read -1.
    TerminalChild::report(std::to_string(hvx_console_vt_getkeystate(65)) + " " +
                          std::to_string(hvx_console_vt_getkeystate(256)) + " " +
                          std::to_string(hvx_console_vt_getkeystate(-1)));
    hvx_closeconsole();
    TerminalChild::report(std::to_string(hvx_console_vt_getkeystate(88)));
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  child.type("x");
  EXPECT_EQ(child.next_report(), "1 1 1 0");
  EXPECT_EQ(child.next_report(), "0 -1 -1");
  EXPECT_EQ(child.next_report(), "-1") << "no key state once the keyboard is back";
}

TEST(ConsoleKeys, UpperCaseCountsLikeLowerCase) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_input(3);
    // The states are joined without spaces, so "111" means X, Z and slash all count as held. Slash
    // is asked for as 191, not by its character code 47.
    TerminalChild::report(std::to_string(hvx_console_vt_getkeystate(88)) +
                          std::to_string(hvx_console_vt_getkeystate(90)) +
                          std::to_string(hvx_console_vt_getkeystate(191)));
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  child.type("XZ/");
  EXPECT_EQ(child.next_report(), "111");
}

TEST(ConsoleKeys, WaitingPollsTheKeyboardBeforeTheToolkitStarts) {
  TerminalChild child([] {
    hvx_openconsole();
    TerminalChild::report("ready");
    TerminalChild::wait_input(2);
    hvx_wait_gui(1);
    // Starting at -1 keeps a failed ioctl from looking like an empty terminal.
    int waiting = -1;
    ioctl(STDIN_FILENO, FIONREAD, &waiting);
    // 0 bytes left unread shows that the wait itself moved both keys into the queue. INKEY$ then
    // returns them from there, with q ahead of z as usual.
    TerminalChild::report(std::to_string(waiting) + " " + keys_until_empty());
    return 0;
  });
  ASSERT_EQ(child.next_report(), "ready");
  child.type("zq");
  EXPECT_EQ(child.next_report(), "0 qz");
}

}  // namespace
