// Regions, modules and resources on Windows.
#include <halvex/system.h>
#include <windows.h>

#include <cstdint>

extern "C" void* COPYRGN(void* region) {
  if (!region) return nullptr;
  // CombineRgn writes into a region that already exists, so an empty one is made first to receive
  // the copy.
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  if (!copy) return nullptr;
  if (CombineRgn(copy, static_cast<HRGN>(region), nullptr, RGN_COPY) == ERROR) {
    DeleteObject(copy);
    return nullptr;
  }
  // The caller owns this separate region and can release it with DELETERGN.
  return copy;
}

extern "C" void DELETERGN(void* region) {
  if (region) DeleteObject(static_cast<HRGN>(region));
}

// Only a module of that name: a null name would stand for the program.
extern "C" void FREELIB(const char* module) {
  if (!module) return;
  // GetModuleHandleA adds no reference of its own, so FreeLibrary drops one that an earlier load
  // took. A module that is not loaded is left alone.
  if (HMODULE loaded = GetModuleHandleA(module)) FreeLibrary(loaded);
}

extern "C" int32_t GETRESOURCELENGTH(const char* name, const char* type) {
  HRSRC resource = FindResourceA(nullptr, name, type);
  if (!resource) {
    const auto low_bits = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    resource = FindResourceA(nullptr, name, MAKEINTRESOURCEA(low_bits));
  }
  return resource ? static_cast<int32_t>(SizeofResource(nullptr, resource)) : 0;
}

extern "C" int32_t oswait(void) { return -1; }
