// A handler subroutine that records what each call saw, for tests that
// check which messages reached a window, on either back end.
#pragma once

#include <cstdint>
#include <vector>

#include <halvex/program.h>

namespace hvxtest {

struct HandlerCall {
  int32_t message;
  int32_t control_id;
  int32_t notify_code;
};

inline std::vector<HandlerCall>& handler_calls() {
  static std::vector<HandlerCall> calls;
  return calls;
}

inline int recording_handler() {
  handler_calls().push_back({hvx_get_message(), CONTROLID, NOTIFYCODE});
  return 0;
}

// How many recorded calls carried this message.
inline int calls_with(int32_t message) {
  int count = 0;
  for (const HandlerCall& call : handler_calls()) count += call.message == message;
  return count;
}

// How many recorded calls carried this message from this control with this
// notification code.
inline int calls_with(int32_t message, int32_t control_id, int32_t notify_code) {
  int count = 0;
  for (const HandlerCall& call : handler_calls())
    count += call.message == message && call.control_id == control_id &&
             call.notify_code == notify_code;
  return count;
}

}  // namespace hvxtest
