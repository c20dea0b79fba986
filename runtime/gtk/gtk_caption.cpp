// Window titles and icons.
#include <gtk/gtk.h>

#include <cstdint>
#include <cstring>

#include <halvex/window.h>

#include "gtk/gtk_image_file.h"
#include "gtk/gtk_text.h"
#include "gtk/gtk_window.h"

namespace {

constexpr uintptr_t kFirstAddress = 65536;  // below: a resource number

char* empty_result() { return strdup(""); }

}  // namespace

extern "C" {

char* GETCAPTION(int32_t handle) {
  GtkWidget* toplevel = hvx_gtk_toplevel(handle);
  const char* title = toplevel ? gtk_window_get_title(GTK_WINDOW(toplevel)) : nullptr;
  return strdup(title ? title : "");
}

char* SETCAPTION(int32_t handle, const char* text) {
  GtkWidget* toplevel = hvx_gtk_toplevel(handle);
  if (toplevel && text) gtk_window_set_title(GTK_WINDOW(toplevel), hvx_gtk_text(text).c_str());
  return empty_result();
}

char* SETICON(int32_t handle, const char* path) {
  GtkWidget* toplevel = hvx_gtk_toplevel(handle);
  // The address test must come before path[0], since a small resource number is not a readable
  // pointer.
  if (!toplevel || reinterpret_cast<uintptr_t>(path) < kFirstAddress || !path[0])
    return empty_result();
  bool refused = false;
  if (GdkPixbufAnimation* image = hvx_gtk_load_image_file(path, &refused)) {
    // The static image belongs to the animation; the window takes its own reference, so the
    // animation can be released next.
    gtk_window_set_icon(GTK_WINDOW(toplevel), gdk_pixbuf_animation_get_static_image(image));
    g_object_unref(image);
  }
  return empty_result();
}

}  // extern "C"
