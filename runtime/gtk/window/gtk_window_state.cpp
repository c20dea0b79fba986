#include "gtk/window/gtk_window_state.h"

#include <new>

hvx_window_backend* hvx_gtk_new_window_state() { return new (std::nothrow) hvx_window_backend{}; }
