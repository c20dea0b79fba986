// State of the modal dialog run and of dialog creation, which window
// destruction and the loading window consult on both back ends.
#pragma once

#include <cstdint>

extern "C" {
extern int32_t g_hvx_domodal_win;              // dialog run modally, 0 when none
extern int32_t g_hvx_domodal_result;           // what the modal run returns
extern int32_t g_hvx_domodal_result_explicit;  // 1 once the program gave a result
extern int32_t g_hvx_suppress_loading_dialog;  // 1 while a dialog opens its window
}
