// Object data keys interned once: a lookup by quark compares integers,
// where a lookup by name compares the name with every key the object has.
#pragma once

#include <glib.h>

template <const char* Key>
GQuark hvx_gtk_quark() {
  static const GQuark quark = g_quark_from_static_string(Key);
  return quark;
}
