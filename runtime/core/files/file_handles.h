// The records behind file handles. A handle is a serial number the library
// issues once, so a handle kept after its close, or a value never issued,
// cannot reach a stream opened later.
#pragma once

#include <cstdio>

enum class hvx_file_use { read, write };

// A new handle for an open stream.
void* hvx_file_issue(std::FILE* stream);

// The open stream behind a handle, made ready for the use (a stream that
// switches between reading and writing must be flushed or positioned
// first); null when the handle is closed or was never issued.
std::FILE* hvx_file_stream(void* handle, hvx_file_use use);

// The open stream behind a handle for a query; null as above.
std::FILE* hvx_file_peek(void* handle);

// Takes the stream out of its handle for closing; null when there is none.
std::FILE* hvx_file_retire(void* handle);

// Seeks to a byte offset from the start, in 64 bits; false on failure.
bool hvx_file_seek(std::FILE* stream, long long offset);
