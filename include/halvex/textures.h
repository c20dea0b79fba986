/* Texture files decoded to RGBA images (width x height x 4 bytes, row 0 at
   the top, on the heap), OpenGL textures made of them, and the path helper
   of the 3D file readers. */
#ifndef HALVEX_TEXTURES_H
#define HALVEX_TEXTURES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The image with its size, or null (sizes untouched) for a file it cannot
   read whole. */
uint8_t* hvx3d_load_dds_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
uint8_t* hvx3d_load_tga_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
/* One 8-byte DXT1 block into the image at (x, y); outside pixels are not
   written. */
void dxt1_decode_block(const uint8_t* block, uint8_t* image, int32_t width, int32_t height,
                       int32_t x, int32_t y);
/* 5:6:5 colour widened to 8 bits per channel. */
void color565_to_rgb(uint16_t colour, uint8_t rgb[3]);
/* Textures in the current OpenGL context. 0 with the name (and size),
   -1 on failure (a file's three outputs then 0). */
int32_t hvx3d_tex_upload_rgba(const uint8_t* rgba, int32_t width, int32_t height, uint32_t* name);
int32_t hvx3d_tex_upload_file(const char* path, uint32_t* name, int32_t* width, int32_t* height);
/* Deletes the texture when the name is not 0. */
void hvx3d_tex_delete(uint32_t name);
/* Copies the path with backslashes turned into "/", NUL-terminated; 1 when
   it fitted whole, else 0. */
int32_t hvx3d_path_copy_local(const char* path, char* buffer, size_t size);

#ifdef __cplusplus
}
#endif

#endif
