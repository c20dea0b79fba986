// Images named by a program's text (icons, image statics, labels turned
// into images). Only regular files of a bounded size are read: a FIFO would
// block the program and a device would never end.
#pragma once

#include <gtk/gtk.h>

// Null when the file is missing, cannot be decoded or is refused; *refused
// tells the last case (not a regular file, or too large).
GdkPixbufAnimation* hvx_gtk_load_image_file(const char* path, bool* refused);

// Shows the file in the image, or GTK's missing-image picture when it cannot
// be read or decoded. False, with the image unchanged, when it is refused.
bool hvx_gtk_image_show_file(GtkImage* image, const char* path);
