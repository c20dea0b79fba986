// Bitmap statics and bitmap buttons made from .bmp file names.
#pragma once

#include "core/window/control_table.h"

// Whether the text names a bitmap file: at least 5 bytes ending in ".bmp",
// any case.
bool hvx_w32_names_bitmap(const char* text);

// Loads the file and shows it in the control in place of its text; false
// (control unchanged) when the file cannot be loaded.
bool hvx_w32_show_bitmap(hvx_control_record* control, const char* path);
