#include "core/window/controls/control_kinds.h"

#include <halvex/controls.h>

int32_t hvx_control_kind(int32_t type) {
  switch (type) {
    case HVX_CTL_RICHEDIT2: return HVX_CTL_RICHEDIT;
    case HVX_CTL_LISTVIEW2: return HVX_CTL_LISTVIEW;
    case HVX_CTL_BUTTON2: return HVX_CTL_BUTTON;
    case HVX_CTL_EDIT2: return HVX_CTL_EDIT;
    case HVX_CTL_STATIC2: return HVX_CTL_STATIC;
    case HVX_CTL_COMBOBOX2: return HVX_CTL_COMBOBOX;
    case HVX_CTL_CHECKBOX2: return HVX_CTL_CHECKBOX;
    case HVX_CTL_RADIO2: return HVX_CTL_RADIO;
    case HVX_CTL_SCROLLBAR2: return HVX_CTL_SCROLLBAR;
    case HVX_CTL_TAB2: return HVX_CTL_TAB;
    case HVX_CTL_VSPLIT2: return HVX_CTL_VSPLIT;
    case HVX_CTL_HSPLIT2: return HVX_CTL_HSPLIT;
    case HVX_CTL_VBOX2: return HVX_CTL_VBOX;
    default: return type;
  }
}
