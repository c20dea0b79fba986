#include "gtk/draw/gtk_image_file.h"

#include <vector>

#include "core/files/regular_file.h"

namespace {

constexpr std::size_t kLargestImageFile = std::size_t{64} << 20;

GdkPixbufAnimation* decode(const std::vector<uint8_t>& bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbufAnimation* animation = written && closed ? gdk_pixbuf_loader_get_animation(loader)
                                                    : nullptr;
  if (animation) g_object_ref(animation);
  g_object_unref(loader);
  return animation;
}

}  // namespace

GdkPixbufAnimation* hvx_gtk_load_image_file(const char* path, bool* refused) {
  *refused = false;
  std::vector<uint8_t> bytes;
  const hvx_file_check check = hvx_read_regular_file(path, kLargestImageFile, &bytes);
  *refused = check == hvx_file_check::refused;
  return check == hvx_file_check::regular && !bytes.empty() ? decode(bytes) : nullptr;
}

bool hvx_gtk_image_show_file(GtkImage* image, const char* path) {
  bool refused = false;
  GdkPixbufAnimation* animation = hvx_gtk_load_image_file(path, &refused);
  if (refused) return false;
  if (!animation) {
    gtk_image_set_from_icon_name(image, "image-missing", GTK_ICON_SIZE_BUTTON);
  } else if (gdk_pixbuf_animation_is_static_image(animation)) {
    gtk_image_set_from_pixbuf(image, gdk_pixbuf_animation_get_static_image(animation));
  } else {
    gtk_image_set_from_animation(image, animation);
  }
  if (animation) g_object_unref(animation);
  return true;
}
