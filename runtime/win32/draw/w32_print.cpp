#include "core/window/backend.h"

// This back end does not print text.
int32_t hvx_backend_print_text(const hvx_print_text&) { return -1; }
