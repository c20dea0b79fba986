// Holds X errors of the 3D layer's own requests for the trap's lifetime, so
// that a refused request is not fatal to the program through the
// process-wide handler; the previous handler comes back afterwards.
#pragma once

#include <X11/Xlib.h>

class hvx3d_x_error_trap {
 public:
  explicit hvx3d_x_error_trap(Display* display);
  ~hvx3d_x_error_trap();
  hvx3d_x_error_trap(const hvx3d_x_error_trap&) = delete;
  hvx3d_x_error_trap& operator=(const hvx3d_x_error_trap&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_;
};
