// The one timer of each window.
#pragma once

#include "core/window/window_table.h"

void hvx_gtk_remove_timer(hvx_window_record* record);
