#include "console/posix/job_control.h"

#include <errno.h>
#include <signal.h>

#include "console/posix/terminal_hooks.h"

namespace {

// Few parts hold the terminal; the handlers read the table, so an entry is
// complete before the count takes it in.
constexpr int most_holders = 4;
hvx_term_holder holders[most_holders];
volatile sig_atomic_t holder_count = 0;
bool caught = false;

bool held_already(const hvx_term_holder& holder) {
  for (int i = 0; i < holder_count; ++i) {
    if (holders[i].give_back == holder.give_back) return true;
  }
  return false;
}

// The stop itself, by the default action, with the handler back in place
// for the next one once the process continues.
void stop_by_default() {
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  hvx_term_catch(SIGTSTP, hvx_term_on_stop);
}

}  // namespace

void hvx_term_hold(const hvx_term_holder& holder) {
  {
    const hvx_term_signals_held held;
    if (!held_already(holder) && holder_count < most_holders) {
      holders[holder_count] = holder;
      holder_count = holder_count + 1;
    }
  }
  if (caught) return;
  caught = true;
  hvx_term_catch(SIGTSTP, hvx_term_on_stop);
  hvx_term_catch(SIGCONT, hvx_term_on_continue);
}

// Both return to the program, which may be between a call and its errno.
void hvx_term_on_stop(int) {
  const int saved_errno = errno;
  for (int i = 0; i < holder_count; ++i) holders[i].give_back();
  stop_by_default();
  errno = saved_errno;
}

void hvx_term_on_continue(int) {
  const int saved_errno = errno;
  for (int i = 0; i < holder_count; ++i) holders[i].take_again();
  errno = saved_errno;
}
