#include "core/window/layer_hooks.h"

hvx_layer_hooks& hvx_hooks() {
  static hvx_layer_hooks hooks{};
  return hooks;
}
