#include "gtk/input/gtk_key_map.h"

#include <cstring>

uint8_t hvx_gtk_vk_down[256];
char hvx_gtk_pending_key[16];
char hvx_gtk_keybuf[16];

namespace {

struct KeyPair {
  guint keyval;
  int32_t vk;
};

constexpr KeyPair kSpecialKeys[] = {
    {GDK_KEY_space, 32},     {GDK_KEY_Escape, 27},   {GDK_KEY_Left, 37},
    {GDK_KEY_Up, 38},        {GDK_KEY_Right, 39},    {GDK_KEY_Down, 40},
    {GDK_KEY_KP_Left, 100},  {GDK_KEY_KP_4, 100},    {GDK_KEY_KP_Down, 98},
    {GDK_KEY_KP_2, 98},      {GDK_KEY_KP_Page_Down, 99}, {GDK_KEY_KP_3, 99},
    {GDK_KEY_KP_End, 97},    {GDK_KEY_KP_1, 97},     {GDK_KEY_KP_Begin, 101},
    {GDK_KEY_KP_5, 101},
};

}  // namespace

int32_t hvx_gtk_vk_from_keyval(guint keyval) {
  if ((keyval >= '0' && keyval <= '9') || (keyval >= 'A' && keyval <= 'Z'))
    return static_cast<int32_t>(keyval);
  if (keyval >= 'a' && keyval <= 'z') return static_cast<int32_t>(keyval) - 32;
  for (const KeyPair& pair : kSpecialKeys)
    if (pair.keyval == keyval) return pair.vk;
  return 0;
}

void hvx_gtk_set_key_down(guint keyval, bool down) {
  int32_t vk = hvx_gtk_vk_from_keyval(keyval);
  if (vk) hvx_gtk_vk_down[vk] = down ? 1 : 0;
}

void hvx_gtk_store_typed_char(const GdkEventKey* event) {
  hvx_gtk_keybuf[0] = '\0';
  gunichar character = gdk_keyval_to_unicode(event->keyval);
  if (character) {
    int length = g_unichar_to_utf8(character, hvx_gtk_keybuf);  // at most 6 bytes
    hvx_gtk_keybuf[length] = '\0';
  } else if (event->string && event->string[0]) {
    hvx_gtk_keybuf[0] = event->string[0];
    hvx_gtk_keybuf[1] = '\0';
  }
  if (hvx_gtk_keybuf[0]) g_strlcpy(hvx_gtk_pending_key, hvx_gtk_keybuf, sizeof hvx_gtk_pending_key);
}

void hvx_gtk_clear_key_state() { std::memset(hvx_gtk_vk_down, 0, sizeof hvx_gtk_vk_down); }
