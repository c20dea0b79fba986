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
/// Decodes a DDS file in memory (DXT1 or uncompressed 32-bit, 1..4096 pixels a side) to a heap RGBA image.
/// @param data the file's bytes
/// @param size number of bytes
/// @param width receives the width
/// @param height receives the height
/// @return The image (width × height × 4 bytes, freed with free()).
/// @bad Null, sizes untouched, for anything it cannot read whole.
/// @example int32_t w, h;
/// uint8_t* rgba = hvx3d_load_dds_rgba(bytes, size, &w, &h);
uint8_t* hvx3d_load_dds_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
/// Decodes an uncompressed 24-bit TGA file in memory (1..4096 pixels a side, rows taken as stored bottom-up) to a heap RGBA image, opaque.
/// @param data the file's bytes
/// @param size number of bytes
/// @param width receives the width
/// @param height receives the height
/// @return The image (width × height × 4 bytes, freed with free()).
/// @bad Null, sizes untouched, for anything it cannot read whole.
/// @example int32_t w, h;
/// uint8_t* rgba = hvx3d_load_tga_rgba(bytes, size, &w, &h);
uint8_t* hvx3d_load_tga_rgba(const uint8_t* data, size_t size, int32_t* width, int32_t* height);
/* One 8-byte DXT1 block into the image at (x, y); outside pixels are not
   written. */
/// Decodes one 8-byte DXT1 block into the 4 x 4 pixels at (x, y) of an RGBA image.
/// @param block the 8 bytes
/// @param image the RGBA image
/// @param width image width
/// @param height image height
/// @param x left of the block in the image
/// @param y top of the block in the image
/// @example dxt1_decode_block(block, rgba, w, h, 4, 0);
void dxt1_decode_block(const uint8_t* block, uint8_t* image, int32_t width, int32_t height,
                       int32_t x, int32_t y);
/* 5:6:5 colour widened to 8 bits per channel. */
/// Widens a 5:6:5 colour to 8 bits per channel.
/// @param colour the 16-bit colour
/// @param rgb receives red, green, blue
/// @example uint8_t rgb[3];
/// color565_to_rgb(0xF800, rgb);
void color565_to_rgb(uint16_t colour, uint8_t rgb[3]);
/* Textures in the current OpenGL context. 0 with the name (and size),
   -1 on failure (a file's three outputs then 0). */
/// Makes an OpenGL texture (linear filtering, clamped) of an RGBA image, in the current context.
/// @param rgba the image
/// @param width width, 1 or more
/// @param height height, 1 or more
/// @param name receives the texture name
/// @return 0; -1 for a null image, a size of 0 or less or no texture name.
/// @example uint32_t tex;
/// hvx3d_tex_upload_rgba(rgba, w, h, &tex);
int32_t hvx3d_tex_upload_rgba(const uint8_t* rgba, int32_t width, int32_t height, uint32_t* name);
/// Loads a .dds or .tga file (by its extension, any case) as an OpenGL texture in the current context.
/// @param path the texture file
/// @param name receives the texture name
/// @param width receives the width
/// @param height receives the height
/// @return 0; -1 with all three outputs 0 on any failure.
/// @example uint32_t tex; int32_t w, h;
/// hvx3d_tex_upload_file("media/badge.tga", &tex, &w, &h);
int32_t hvx3d_tex_upload_file(const char* path, uint32_t* name, int32_t* width, int32_t* height);
/* Deletes the texture when the name is not 0. */
/// Deletes a texture.
/// @param name the texture name; 0 is ignored
/// @example tex
void hvx3d_tex_delete(uint32_t name);
/* Copies the path with backslashes turned into "/", NUL-terminated; 1 when
   it fitted whole, else 0. */
/// Copies a path with backslashes turned into "/".
/// @param path the path
/// @param buffer receives the copy, NUL-terminated
/// @param size the buffer's size in bytes
/// @return 1 when it fitted whole, else 0 (cut).
/// @example char local[1024];
/// hvx3d_path_copy_local("media\\badge.tga", local, sizeof local);
int32_t hvx3d_path_copy_local(const char* path, char* buffer, size_t size);

#ifdef __cplusplus
}
#endif

#endif
