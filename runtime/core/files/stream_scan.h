// Copying the bytes of a line out of a stream, as fast as each C library
// allows.
#pragma once

#include <cstddef>
#include <cstdio>

// Copies bytes into target until a "\n" or "\r" (left in the stream), the
// end of the stream or limit bytes; the number of bytes copied.
std::size_t hvx_stream_copy_line_part(std::FILE* stream, char* target, std::size_t limit);
