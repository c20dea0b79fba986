// Files named by a program's text. Whole files are read only when they are
// regular files: a FIFO without a writer would block the open for ever, a
// device may never end, and a folder has no bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

enum class hvx_file_check { regular, missing, refused };

// What the path names, found without opening it for reading: regular, or
// missing when nothing is there, or refused for anything else (a folder, a
// FIFO, a device). For loaders that open the path themselves.
hvx_file_check hvx_check_regular_file(const char* path);

// Reads a regular file whole into bytes (cleared first): regular when it was
// read and holds at most limit bytes; missing when it does not open; refused
// when it is not a regular file, is larger or cannot be read.
hvx_file_check hvx_read_regular_file(const char* path, std::size_t limit,
                                     std::vector<uint8_t>* bytes);

// The stream of fopen(path, mode), except that opening never waits: a mode
// that reads takes regular files only, and a write-only mode names a FIFO
// only while something reads it. Null with errno set on failure.
std::FILE* hvx_open_file_stream(const char* path, const char* mode);
