// Byte-wise stream reading for the line readers. The library runs on one
// thread, so Linux skips the stream lock for each byte and takes it once
// per line instead.
#pragma once

#include <cstdio>

#ifdef _WIN32
inline void hvx_stream_lock(std::FILE*) {}
inline void hvx_stream_unlock(std::FILE*) {}
inline int hvx_stream_byte(std::FILE* stream) { return std::getc(stream); }
#else
inline void hvx_stream_lock(std::FILE* stream) { flockfile(stream); }
inline void hvx_stream_unlock(std::FILE* stream) { funlockfile(stream); }
inline int hvx_stream_byte(std::FILE* stream) { return getc_unlocked(stream); }
#endif
