// Window titles and icons.
#include <gtk/gtk.h>

#include <cstring>

#include "core/window/backend.h"
#include "gtk/draw/gtk_image_file.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_window.h"

namespace {

GtkWindow* window_of(const hvx_window_record* record) {
  return GTK_IS_WINDOW(record->platform) ? GTK_WINDOW(record->platform) : nullptr;
}

}  // namespace

char* hvx_backend_caption(const hvx_window_record* record) {
  GtkWindow* window = window_of(record);
  const char* title = window ? gtk_window_get_title(window) : nullptr;
  return strdup(title ? title : "");
}

void hvx_backend_set_caption(const hvx_window_record* record, const char* text) {
  if (GtkWindow* window = window_of(record)) gtk_window_set_title(window, hvx_gtk_text(text).c_str());
}

void hvx_backend_set_icon(const hvx_window_record* record, const char* path) {
  GtkWindow* window = window_of(record);
  bool refused = false;
  GdkPixbufAnimation* image = window ? hvx_gtk_load_image_file(path, &refused) : nullptr;
  if (!image) return;
  gtk_window_set_icon(window, gdk_pixbuf_animation_get_static_image(image));
  g_object_unref(image);
}
