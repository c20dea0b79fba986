#include "core/window/input/old_key_codes.h"

int32_t hvx_vk_from_old_code(int32_t code) {
  struct OldKey {
    int32_t code, vk;
  };
  constexpr OldKey kOldKeys[] = {{1, 27},   {19, 82},  {44, 90},  {45, 88},  {200, 38},
                                 {201, 33}, {203, 37}, {205, 39}, {208, 40}, {209, 34}};
  for (const OldKey& key : kOldKeys)
    if (key.code == code) return key.vk;
  return code;
}
