// The message box entry points. The system headers define MessageBox as a
// macro: include this after them, and the name is freed for the entry point.
#pragma once

#include <cstdint>

#undef MessageBox

extern "C" {
int32_t MessageBox(int32_t window, const char* text, const char* caption);
int32_t messagebox(int32_t window, const char* text, const char* caption);
int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption);
}
