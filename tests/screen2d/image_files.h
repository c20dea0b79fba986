// Image files a test writes: solid-coloured columns, saved by gdk-pixbuf.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hvxtest::screen2d {

// An image whose columns [i * column_width, (i + 1) * column_width) have
// colours[i] (0x00RRGGBB); RGB or RGBA.
inline GdkPixbuf* columns_image(const std::vector<uint32_t>& colours, int column_width, int height,
                                bool alpha) {
  int width = static_cast<int>(colours.size()) * column_width;
  GdkPixbuf* image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, height);
  int channels = gdk_pixbuf_get_n_channels(image), pitch = gdk_pixbuf_get_rowstride(image);
  guint8* pixels = gdk_pixbuf_get_pixels(image);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint32_t c = colours[x / column_width];
      guint8* p = pixels + y * pitch + x * channels;
      p[0] = (c >> 16) & 0xFF;
      p[1] = (c >> 8) & 0xFF;
      p[2] = c & 0xFF;
      if (alpha) p[3] = 255;
    }
  return image;
}

// A file in the test's own temporary folder, removed with the object.
class ImageFile {
 public:
  ImageFile(GdkPixbuf* image, const char* type, const std::string& name = "") {
    path_ = std::string(P_tmpdir) + "/hvx-2d-" + std::to_string(getpid()) + "-" + name +
            std::to_string(counter()++) + "." + type;
    gdk_pixbuf_save(image, path_.c_str(), type, nullptr, nullptr);
    g_object_unref(image);
  }
  explicit ImageFile(const std::string& bytes) {
    path_ = std::string(P_tmpdir) + "/hvx-2d-" + std::to_string(getpid()) + "-raw" +
            std::to_string(counter()++) + ".png";
    FILE* file = std::fopen(path_.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  ~ImageFile() { unlink(path_.c_str()); }
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;
  const char* path() const { return path_.c_str(); }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::string path_;
};

}  // namespace hvxtest::screen2d
