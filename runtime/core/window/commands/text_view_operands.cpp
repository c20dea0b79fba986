#include "core/window/commands/text_view_operands.h"

#include <algorithm>

#include "core/window/backend.h"

void hvx_select_text_offsets(void* view, intptr_t first, intptr_t second) {
  intptr_t length = hvx_backend_text_length(view);
  auto low = static_cast<int32_t>(std::clamp<intptr_t>(std::min(first, second), 0, length));
  auto high = static_cast<int32_t>(std::clamp<intptr_t>(std::max(first, second), 0, length));
  hvx_backend_text_select(view, low, high);
}
