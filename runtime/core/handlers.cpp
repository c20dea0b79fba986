/*
 * Sets the current message around a handler call and clears it afterwards. Guarded calls share one
 * busy flag, so a handler that triggers another guarded call does not re-enter program code.
 */
#include "core/handlers.h"

#include "core/program_state.h"

namespace {

int32_t call_guarded(hvx_handler handler) {
  if (!handler || g_hvx_handler_busy) return 0;
  g_hvx_handler_busy = 1;
  hvx_trace("handler enter");
  int32_t result = handler();
  hvx_trace("handler leave");
  g_hvx_handler_busy = 0;
  return result;
}

}  // namespace

void hvx_deliver_guarded(hvx_handler handler, int32_t message) {
  g_current_message = message;
  call_guarded(handler);
  g_current_message = 0;
}

void hvx_deliver_direct(hvx_handler handler, int32_t message) {
  g_current_message = message;
  if (handler) handler();
  g_current_message = 0;
}

// Leaves the current message alone, and returns 0 when the handler is null or the call is dropped.
extern "C" int32_t hvx_invoke_user_handler(hvx_handler handler) {
  return call_guarded(handler);
}
