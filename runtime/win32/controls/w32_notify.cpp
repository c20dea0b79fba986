// Notifications of the common controls as the program's: message 273 with
// CONTROLID and NOTIFYCODE for list views, page switches for notebooks.
#include <halvex/program.h>

#include <windows.h>

#include <commctrl.h>

#include "core/handlers.h"
#include "win32/commands/w32_listview.h"
#include "win32/commands/w32_notebook.h"
#include "win32/controls/w32_child_controls.h"

namespace {

constexpr int32_t kListClick = -101;  // NM_CLICK: the selection changed
constexpr int32_t kListActivate = -3;  // NM_DBLCLK: a row was activated

void deliver(const hvx_window_record* window, const NMHDR* header, int32_t code) {
  NOTIFYCODE = code;
  if (!window->handler || window->closed) return;
  CONTROLID = static_cast<int32_t>(header->idFrom);
  hvx_deliver_guarded(window->handler, HVX_MSG_COMMAND);
}

bool newly_selected(const NMHDR* header) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
  return (change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
         !(change->uOldState & LVIS_SELECTED);
}

bool from_list(const NMHDR* header) { return hvx_w32_is_list_view(header->hwndFrom); }

}  // namespace

// The code first: a list sends many notifications while it is filled.
LRESULT hvx_w32_control_notify(const hvx_window_record* window, NMHDR* header) {
  if (!header || !header->hwndFrom) return 0;
  switch (header->code) {
    case NM_CUSTOMDRAW: return from_list(header) ? hvx_w32_list_custom_draw(header) : 0;
    case LVN_ITEMCHANGED:
      if (!hvx_w32_list_muted() && from_list(header) && newly_selected(header))
        deliver(window, header, kListClick);
      return 0;
    case LVN_ITEMACTIVATE:
      // The text form's lines are chosen, not activated.
      if (from_list(header) && !hvx_w32_is_line_list(header->hwndFrom))
        deliver(window, header, kListActivate);
      return 0;
    case TCN_SELCHANGE:
      if (hvx_w32_is_notebook(header->hwndFrom)) hvx_w32_notebook_switched(header->hwndFrom);
      return 0;
    default: return 0;
  }
}
