// Whole files read into memory for the model, texture and map readers, and
// the search for model files in the program's media folders.
#pragma once

#include <cstddef>
#include <cstdint>

#include <halvex/textures.h>
#include <vector>

// Largest file a reader takes.
inline constexpr size_t kHvx3dMaxFileSize = 64u * 1024 * 1024;
// Room for a path, terminator included.
inline constexpr size_t kHvx3dPathSize = 1024;

extern "C" {
// Copies the path with backslashes turned into "/": at most size - 1
// bytes, always NUL-terminated. 1 when the whole path fitted, else 0.
int32_t hvx3d_path_copy_local(const char* path, char* buffer, size_t size);
}

// The bytes of a regular file of 1 byte to 64 MiB, read whole; false for a
// path that does not fit, a file that does not open, a FIFO, device or
// folder, a bad size or a short read.
bool hvx3d_read_file(const char* path, std::vector<uint8_t>* bytes);

// The model file: the path itself, else its file name in "media/" of the
// working directory, else in "media/" of the start directory (a text ending
// in a separator; null or empty for none). The first path where something
// exists is read as hvx3d_read_file reads.
bool hvx3d_read_model_file(const char* path, const char* start_dir, std::vector<uint8_t>* bytes);
