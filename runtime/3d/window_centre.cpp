/*
 * Ignores the handle and moves nothing; the answer is 0.
 */
#include "3d/window_centre.h"

extern "C" int32_t hvx3d_centerwindow(int32_t) { return 0; }
