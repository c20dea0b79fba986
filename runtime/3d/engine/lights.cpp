// Lights exist so that programs written for them run; all scenes are lit by
// the fixed light each screen sets up, so the setters store nothing.
#include <halvex/engine3d.h>

#include "3d/engine/tables.h"

namespace {

int32_t light_result(const int32_t* variable) { return hvx3d_light_get(variable) ? 0 : -1; }

}  // namespace

extern "C" {

int32_t C3DLight_Create(int32_t* variable, const void* screen, int32_t, int32_t) {
  if (!variable) return -1;
  const int32_t handle = hvx3d_alloc(g_light);
  if (handle == 0) return -1;
  g_light[handle].screen = hvx3d_hdl_from_obj_arg(screen, hvx3d_kind::screen);
  *variable = handle;
  return 0;
}

int32_t C3DLight_Position(int32_t* variable, int32_t, int32_t, int32_t) {
  return light_result(variable);
}
int32_t C3DLight_SetAttenuation(int32_t* variable, double) { return light_result(variable); }
int32_t C3DLight_SetSpecular(int32_t* variable, const void*) { return light_result(variable); }
int32_t C3DLight_SetAmbient(int32_t* variable, const void*) { return light_result(variable); }

}  // extern "C"
