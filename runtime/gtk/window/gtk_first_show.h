// Showing windows that are open but not visible, laid out before they are
// mapped so that they appear once, at their final size and place.
#pragma once

void hvx_gtk_first_show_pass();
