// Small system functions that answer the same on both builds.
#include <halvex/system.h>

#include <cstring>

extern "C" int32_t GETEXCEPTIONCODE(void) { return 0; }

extern "C" void* GETEXCEPTIONINFORMATION(void) { return nullptr; }

extern "C" void ZeroMemory(void* address, int32_t count) {
  // The sign test comes before the cast because a negative count would turn into a huge size.
  if (address && count > 0) std::memset(address, 0, static_cast<std::size_t>(count));
}

extern "C" int32_t func(void) { return 0; }

// This and the functions below ignore their arguments and change nothing; the one with a result
// answers 0, so a program can call them on either build without effect.
extern "C" void SETCURSOR(intptr_t) {}

extern "C" void SETTYPE(intptr_t) {}

extern "C" intptr_t hvx_rgnfrombitmap(intptr_t) { return 0; }

extern "C" void hvx_setbuttonrgn(int32_t, int32_t, intptr_t) {}

extern "C" void hvx_setbuttonbitmaps(int32_t, int32_t, intptr_t, intptr_t) {}

extern "C" void hvx_sethtcolor(int32_t, int32_t, uint32_t) {}
