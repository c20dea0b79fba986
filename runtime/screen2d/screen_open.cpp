// Opening, attaching and closing the 2D screen: the steps and answers every
// back end shares, around the back end's window work.
#include <halvex/screen2d.h>

#include "screen2d/palette.h"
#include "screen2d/palette_fade.h"
#include "screen2d/platform.h"

extern "C" {

int32_t CREATESCREEN(int32_t width, int32_t height, int32_t depth, hvx_handler handler) {
  hvx_2d_screen_state& state = hvx_2d_state();
  state.handler = handler;
  hvx_2d_depth = depth < 1 ? 32 : depth;
  hvx_2d_palette_reset(hvx_2d_palette);
  hvx_2d_platform_before_create();
  hvx_2d_platform_shutdown();
  int32_t w = width < 1 ? kHvx2dDefaultWidth : width;
  int32_t h = height < 1 ? kHvx2dDefaultHeight : height;
  switch (hvx_2d_platform_open_window(w, h, width, height, depth)) {
    case hvx_2d_opening::without_display:
      return 0;
    case hvx_2d_opening::failed:
      return kHvx2dAnswers.create_failed;
    case hvx_2d_opening::window:
      break;
  }
  state.ok = true;
  hvx_2d_platform_opened(true, w, h);
  return 0;
}

int32_t ATTACHSCREEN(int32_t handle, int32_t width, int32_t height) {
  hvx_window_record* record = hvx_find_live_window(handle);
  if (!record || !hvx_2d_platform_can_attach(record, handle, width, height))
    return kHvx2dAnswers.attach_failed;
  hvx_2d_platform_shutdown();
  if (!hvx_2d_platform_attach(record, handle, width, height)) return kHvx2dAnswers.attach_failed;
  hvx_2d_state().ok = true;
  hvx_2d_platform_opened(false, width, height);
  return kHvx2dAnswers.attached;
}

int32_t CLOSESCREEN(void) {
  hvx_2d_platform_close();
  hvx_2d_state().handler = nullptr;
  return 0;
}

}  // extern "C"
