// Textures in the current OpenGL context, from RGBA images or texture files.
#pragma once

#include <cstdint>

#include <halvex/textures.h>

extern "C" {
// A texture of one level, linear filters, clamped edges; 0 with its name,
// -1 for a null image, a side of 0 or less, or no name from OpenGL.
int32_t hvx3d_tex_upload_rgba(const uint8_t* rgba, int32_t width, int32_t height, uint32_t* name);
// The DDS or TGA file as a texture: 0 with name and size, -1 with all
// three 0 on any failure.
int32_t hvx3d_tex_upload_file(const char* path, uint32_t* name, int32_t* width, int32_t* height);
void hvx3d_tex_delete(uint32_t name);
}
