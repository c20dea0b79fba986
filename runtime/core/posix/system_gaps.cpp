// Windows-style system functions on Linux: neutral answers, and a wait for
// child processes.
#include <halvex/system.h>
#include <sys/wait.h>

extern "C" void* COPYRGN(void*) { return nullptr; }

extern "C" void DELETERGN(void*) {}

extern "C" void FREELIB(const char*) {}

extern "C" int32_t GETRESOURCELENGTH(const char*, const char*) { return 0; }

extern "C" uint32_t GetSysColor(int32_t) { return 0xFFFFFF; }

extern "C" int32_t oswait(void) { return static_cast<int32_t>(wait(nullptr)); }
