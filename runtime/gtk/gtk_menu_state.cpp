#include "gtk/gtk_menu_state.h"

extern "C" {
int32_t g_last_menu_activation_time = 0;
int32_t g_last_menu_id = 0;
int32_t g_hvx_inside_menu_handler = 0;
}
