// The DLLs the library loads by name at run time (comctl32, winmm, dwmapi).
// They are taken from the system directory only, never from the program's
// folder or the current directory, so a planted copy is not picked up.
#pragma once

#include <windows.h>

// The module loaded from the system directory, or null. Modules stay loaded.
HMODULE hvx_w32_load_system_dll(const char* file_name);

// An export of a system DLL, or null when the DLL or the export is missing.
FARPROC hvx_w32_system_proc(const char* file_name, const char* proc_name);
