// GDK key values as Win32 virtual keys, the key-state table and the typed
// character, shared by every key handler of the back end.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>

extern uint8_t hvx_gtk_vk_down[256];   // 1 while the virtual key is down
extern char hvx_gtk_pending_key[16];   // last typed character, UTF-8
extern char hvx_gtk_keybuf[16];        // scratch: the character of this event

// The virtual key of a GDK key value, 0 when it has none here.
int32_t hvx_gtk_vk_from_keyval(guint keyval);

// Sets the down flag of a mapped key; unmapped keys are ignored.
void hvx_gtk_set_key_down(guint keyval, bool down);

// Puts a key press's character into the scratch buffer and, when there is
// one, into the pending key.
void hvx_gtk_store_typed_char(const GdkEventKey* event);

void hvx_gtk_clear_key_state();
