#include "core/window/dialogs/modal_state.h"

extern "C" {
int32_t g_hvx_domodal_win = 0;
int32_t g_hvx_domodal_result = 2;
int32_t g_hvx_domodal_result_explicit = 0;
int32_t g_hvx_suppress_loading_dialog = 0;
}
