#include "core/window/dialogs/modal_run.h"

namespace {

constexpr int32_t kCancel = 2;
hvx_modal_run* g_innermost = nullptr;

}  // namespace

hvx_modal_run::hvx_modal_run(int32_t dialog)
    : outer_win_(g_hvx_domodal_win),
      outer_result_(g_hvx_domodal_result),
      outer_explicit_(g_hvx_domodal_result_explicit),
      outer_run_(g_innermost) {
  g_innermost = this;
  g_hvx_domodal_win = dialog;
  g_hvx_domodal_result = kCancel;
  g_hvx_domodal_result_explicit = 0;
}

hvx_modal_run::~hvx_modal_run() {
  g_innermost = outer_run_;
  g_hvx_domodal_win = outer_win_;
  g_hvx_domodal_result = outer_result_;
  g_hvx_domodal_result_explicit = outer_explicit_;
}

int32_t hvx_modal_run::result() const { return g_hvx_domodal_result; }

void hvx_modal_give_result(int32_t dialog, int32_t result) {
  if (g_innermost && dialog == g_hvx_domodal_win) {
    g_hvx_domodal_result = result;
    g_hvx_domodal_result_explicit = 1;
    return;
  }
  // An enclosing run's values are kept by the run nested inside it.
  for (hvx_modal_run* run = g_innermost; run; run = run->outer_run_) {
    if (run->outer_run_ && run->outer_win_ == dialog) {
      run->outer_result_ = result;
      run->outer_explicit_ = 1;
      return;
    }
  }
}
