#include "win32/controls/w32_controls.h"

bool hvx_w32_has_class(HWND hwnd, const char* name) {
  char class_name[64];
  if (!hwnd || GetClassNameA(hwnd, class_name, sizeof class_name) == 0) return false;
  return lstrcmpiA(class_name, name) == 0;
}

// A destroyed HWND is a stale number, not freed memory: every use goes
// through calls that check it.
void hvx_platform_watch_control(hvx_control_record*) {}
