// Window titles and icons.
#include <gtk/gtk.h>

#include <cstdint>
#include <cstring>

#include <halvex/window.h>

#include "core/window/backend.h"
#include "gtk/draw/gtk_image_file.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_window.h"

namespace {

constexpr uintptr_t kFirstAddress = 65536;  // below: a resource number

char* empty_result() { return strdup(""); }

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

extern "C" {

char* SETICON(int32_t handle, const char* path) {
  GtkWidget* toplevel = hvx_gtk_toplevel(handle);
  if (!toplevel || reinterpret_cast<uintptr_t>(path) < kFirstAddress || !path[0])
    return empty_result();
  bool refused = false;
  if (GdkPixbufAnimation* image = hvx_gtk_load_image_file(path, &refused)) {
    gtk_window_set_icon(GTK_WINDOW(toplevel), gdk_pixbuf_animation_get_static_image(image));
    g_object_unref(image);
  }
  return empty_result();
}

}  // extern "C"
