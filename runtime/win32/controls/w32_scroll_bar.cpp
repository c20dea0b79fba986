// Scroll bars: a native horizontal bar from 0 to 100, moved by the window
// procedure as the user works it; each move the user makes reaches the
// handler as message 276 with the new position in QUAL.
#include <halvex/program.h>

#include <algorithm>

#include "core/handlers.h"
#include "core/window/backend.h"
#include "win32/controls/w32_controls.h"

namespace {

constexpr int kPage = 10;

HWND bar_of(const hvx_control_record* control) {
  auto* hwnd = static_cast<HWND>(control->platform);
  return hvx_w32_has_class(hwnd, "SCROLLBAR") ? hwnd : nullptr;
}

SCROLLINFO info_of(HWND bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(bar, SB_CTL, &info);
  return info;
}

int moved_to(const SCROLLINFO& info, int request) {
  switch (request) {
    case SB_LINELEFT: return info.nPos - 1;
    case SB_LINERIGHT: return info.nPos + 1;
    case SB_PAGELEFT: return info.nPos - kPage;
    case SB_PAGERIGHT: return info.nPos + kPage;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return info.nTrackPos;
    case SB_LEFT: return info.nMin;
    case SB_RIGHT: return info.nMax;
    default: return info.nPos;
  }
}

}  // namespace

void hvx_w32_scroll_bar_made(HWND bar) { SetScrollRange(bar, SB_CTL, 0, 100, FALSE); }

void hvx_w32_scroll_bar_moved(const hvx_window_record* window, HWND bar, int request) {
  SCROLLINFO info = info_of(bar);
  int position = std::clamp(moved_to(info, request), info.nMin, info.nMax);
  if (position == info.nPos) return;
  SetScrollPos(bar, SB_CTL, position, TRUE);
  if (!window->handler || window->closed) return;
  CONTROLID = GetDlgCtrlID(bar);
  QUAL = position;
  hvx_deliver_guarded(window->handler, HVX_MSG_HSCROLL);
}

int32_t hvx_backend_scroll_position(const hvx_control_record* control) {
  HWND bar = bar_of(control);
  return bar ? info_of(bar).nPos : 0;
}

void hvx_backend_set_scroll_position(const hvx_control_record* control, int32_t position) {
  if (HWND bar = bar_of(control)) SetScrollPos(bar, SB_CTL, position, TRUE);
}

void hvx_backend_scroll_range(const hvx_control_record* control, int32_t* minimum,
                              int32_t* maximum) {
  HWND bar = bar_of(control);
  if (!bar) return;
  SCROLLINFO info = info_of(bar);
  *minimum = info.nMin;
  *maximum = info.nMax;
}

void hvx_backend_set_scroll_range(const hvx_control_record* control, int32_t minimum,
                                  int32_t maximum) {
  if (HWND bar = bar_of(control)) SetScrollRange(bar, SB_CTL, minimum, maximum, TRUE);
}
