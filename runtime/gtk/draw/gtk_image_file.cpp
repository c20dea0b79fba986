#include "gtk/draw/gtk_image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr off_t kLargestImageFile = off_t{64} << 20;

enum class read_result { read, missing, refused };

// Opening never blocks (O_NONBLOCK) and the type is taken from the opened
// file, so nothing can swap the file for a FIFO in between.
read_result read_regular_file(const char* path, std::vector<unsigned char>* bytes) {
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return read_result::missing;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestImageFile) {
    close(fd);
    return read_result::refused;
  }
  bytes->resize(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  while (filled < bytes->size()) {
    ssize_t n = read(fd, bytes->data() + filled, bytes->size() - filled);
    if (n <= 0) break;
    filled += static_cast<size_t>(n);
  }
  close(fd);
  bytes->resize(filled);
  return read_result::read;
}

GdkPixbufAnimation* decode(const std::vector<unsigned char>& bytes) {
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
  std::vector<unsigned char> bytes;
  read_result result = read_regular_file(path, &bytes);
  *refused = result == read_result::refused;
  return result == read_result::read && !bytes.empty() ? decode(bytes) : nullptr;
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
