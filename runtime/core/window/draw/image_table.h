// The image table behind hvx_loadimage: numbers 1..127, never freed.
#pragma once

#include <cstdint>

// False for a null or empty path and for a numeric resource identifier.
bool hvx_image_path_usable(const char* path);

// The first free image number, or 0 when the table is full.
int32_t hvx_image_free_entry();

// Marks the entry used with the image's size and platform bitmap.
void hvx_image_claim(int32_t image, int32_t width, int32_t height, void* bitmap);
