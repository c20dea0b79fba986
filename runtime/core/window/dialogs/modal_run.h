// The modal dialog run. The variables describe the innermost run; each run
// keeps the enclosing run's values and puts them back when it ends, so a
// dialog run from inside another does not take over the outer result.
#pragma once

#include <cstdint>

#include "core/window/dialogs/modal_state.h"

// One modal run, alive for the duration of its hvx_domodal call.
class hvx_modal_run {
 public:
  explicit hvx_modal_run(int32_t dialog);  // result 2, not explicit
  ~hvx_modal_run();                        // restores the enclosing run
  hvx_modal_run(const hvx_modal_run&) = delete;
  hvx_modal_run& operator=(const hvx_modal_run&) = delete;

  int32_t result() const;

 private:
  friend void hvx_modal_give_result(int32_t dialog, int32_t result);
  int32_t outer_win_;
  int32_t outer_result_;
  int32_t outer_explicit_;
  hvx_modal_run* outer_run_;
};

// Stores an explicit result for the run of this dialog, the innermost first;
// nothing when the dialog is not being run modally.
void hvx_modal_give_result(int32_t dialog, int32_t result);
