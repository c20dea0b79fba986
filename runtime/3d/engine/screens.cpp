// 3D screens: creation and the frame cycle.
#include <halvex/engine3d.h>

#include "3d/engine/camera_view.h"
#include "3d/engine/colour_operand.h"
#include "3d/engine/engine_hooks.h"
#include "3d/engine/frame_clock.h"
#include "3d/engine/gl.h"
#include "3d/engine/gl_state.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"

namespace {

constexpr const char* default_title = "Halvex 3D";
constexpr int32_t largest_side = 16384;

bool side_ok(int32_t side) { return side >= 1 && side <= largest_side; }


}  // namespace

extern "C" {

int32_t C3DScreen_CreateWindowed(int32_t* variable, int32_t x, int32_t y, int32_t width,
                                 int32_t height, int32_t, const char* title) {
  if (!variable || !side_ok(width) || !side_ok(height)) return -1;
  const int32_t handle = hvx3d_alloc(g_scr);
  if (handle == 0) return -1;
  hvx3d_screen* screen = &g_scr[handle];
  if (hvx3d_platform_create_window(screen, x, y, width, height, title ? title : default_title) !=
      0) {
    screen->in_use = 0;
    return -1;
  }
  variable[0] = handle;
  hvx3d_set_m_win(variable, handle);
  hvx3d_platform_make_current(screen);
  hvx3d_platform_init_gl_state();
  hvx3d_frame_clock_restart();
  hvx3d_fill_engine_hooks();
  return 0;
}

int32_t C3DScreen_CreateFullScreen(int32_t* variable, int32_t width, int32_t height, int32_t,
                                   int32_t) {
  return C3DScreen_CreateWindowed(variable, 0, 0, width, height, 0, default_title);
}

int32_t C3DScreen_SetRestoreCallback(int32_t*, void*, void*) { return 0; }

int32_t C3DScreen_Clear(int32_t* variable, const void* colour) {
  hvx3d_screen* screen = hvx3d_screen_get(variable);
  hvx3d_rgba bytes{};
  if (!screen || !hvx3d_read_colour(colour, &bytes)) return -1;
  hvx3d_platform_make_current(screen);
  glClearColor(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return 0;
}

int32_t C3DScreen_BeginScene(int32_t* variable, const void* camera_argument) {
  hvx3d_screen* screen = hvx3d_screen_get(variable);
  hvx3d_camera* camera = hvx3d_cam_at(hvx3d_hdl_from_obj_arg(camera_argument, hvx3d_kind::camera));
  if (!screen || !camera) return -1;
  hvx3d_platform_make_current(screen);
  glViewport(0, 0, screen->width, screen->height);
  hvx3d_apply_camera(camera, screen->width, screen->height);
  return 0;
}

int32_t C3DScreen_Begin2D(int32_t* variable) {
  hvx3d_screen* screen = hvx3d_screen_get(variable);
  if (!screen) return -1;
  screen->in_2d = 1;
  hvx3d_push_pixel_projection(screen);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  return 0;
}

int32_t C3DScreen_End2D(int32_t* variable) {
  hvx3d_screen* screen = hvx3d_screen_get(variable);
  if (!screen) return -1;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  hvx3d_pop_pixel_projection();
  screen->in_2d = 0;
  return 0;
}

int32_t C3DScreen_RenderScene(int32_t* variable) {
  hvx3d_screen* screen = hvx3d_screen_get(variable);
  if (!screen) return 0;
  hvx3d_platform_pump_events(screen);
  hvx3d_platform_swap(screen);
  return hvx3d_frame_clock_tick();
}

}  // extern "C"
