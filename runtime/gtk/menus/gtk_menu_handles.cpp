// Native menu handles are a Windows notion: counters and no-ops here.
#include <halvex/menus.h>

extern "C" {

void hvx_begininsertmenu(int32_t, int32_t) {}

void* ADDACCELERATOR(int32_t, int32_t, int32_t, int32_t) { return nullptr; }

intptr_t CREATEMENU(int32_t) {
  static intptr_t made = 0;
  return ++made;
}

void APPENDMENU(intptr_t, const char*, int32_t, int32_t) {}

void INSERTMENU(intptr_t, int32_t, const char*, int32_t, int32_t) {}

}  // extern "C"
