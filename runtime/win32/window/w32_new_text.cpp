#include "win32/window/w32_new_text.h"

#include <cstdlib>

char* hvx_w32_new_text(std::size_t length) {
  return static_cast<char*>(std::calloc(length + 1, 1));
}
