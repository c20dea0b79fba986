#include "3d/content/texture_upload.h"

#include <cstdlib>

#include "3d/engine/gl.h"
#include "3d/readers/texture_file.h"

int32_t hvx3d_tex_upload_rgba(const uint8_t* rgba, int32_t width, int32_t height, uint32_t* name) {
  if (!rgba || !name || width <= 0 || height <= 0) return -1;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  if (texture == 0) return -1;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glBindTexture(GL_TEXTURE_2D, 0);
  *name = texture;
  return 0;
}

int32_t hvx3d_tex_upload_file(const char* path, uint32_t* name, int32_t* width, int32_t* height) {
  if (!path || !name || !width || !height) return -1;
  *name = 0;
  *width = *height = 0;
  int32_t w = 0, h = 0;
  uint8_t* image = hvx3d_decode_texture_file(path, &w, &h);
  const bool uploaded = image && hvx3d_tex_upload_rgba(image, w, h, name) == 0;
  std::free(image);
  if (!uploaded) return -1;
  *width = w;
  *height = h;
  return 0;
}

void hvx3d_tex_delete(uint32_t name) {
  if (name == 0) return;
  const GLuint texture = name;
  glDeleteTextures(1, &texture);
}
