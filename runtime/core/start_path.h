// What each platform tells about where the program lives.
#pragma once

#include <cstddef>

// Separators of the platform, the one appended first.
extern const char hvx_path_separators[];

// The running program's file name, NUL-terminated; false when it is
// unknown or does not fit (a cut name would name another folder).
bool hvx_program_file_name(char* buffer, std::size_t size);

// The current working directory, NUL-terminated; false on failure.
bool hvx_working_directory(char* buffer, std::size_t size);
