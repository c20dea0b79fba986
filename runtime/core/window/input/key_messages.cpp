#include "core/window/input/key_messages.h"

#include <halvex/input.h>

#include "core/handlers.h"
#include "core/program_state.h"
#include "core/window/window_table.h"

bool hvx_vk_has_key_message(int32_t vk) {
  return vk == 32 || (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == 27 ||
         (vk >= 37 && vk <= 40) || (vk >= 97 && vk <= 101);
}

void hvx_deliver_key_press(int32_t vk) {
  hvx_window_record* main_window = hvx_find_open_window(g_main_window_handle);
  if (g_main_window_handle == 0 || !main_window || !main_window->handler) return;
  CODE = vk;
  hvx_deliver_direct(main_window->handler, HVX_MSG_KEYDOWN);
}
