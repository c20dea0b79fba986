// Showing windows that are open but not visible, laid out off-screen first
// so that they appear at their final size and place.
#pragma once

void hvx_gtk_first_show_pass();
