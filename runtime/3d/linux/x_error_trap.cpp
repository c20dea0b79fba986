// Trapping X errors around requests that may be refused.
#include "3d/linux/x_error_trap.h"

namespace {

int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

hvx3d_x_error_trap::hvx3d_x_error_trap(Display* display) : display_(display) {
  XSync(display_, False);
  previous_ = XSetErrorHandler(ignore_error);
}

hvx3d_x_error_trap::~hvx3d_x_error_trap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}
