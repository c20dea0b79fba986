// Controls keep the system's colours on this back end.
#include "core/window/backend.h"

void hvx_backend_control_colour(hvx_control_record*, uint32_t, uint32_t) {}
