#include "core/window/dialogs/message_box_owner.h"
#include "win32/controls/w32_controls.h"

#include <halvex/dialogs.h>

namespace {

constexpr char kDefaultCaption[] = "Message";

const char* or_empty(const char* text) { return text ? text : ""; }

int32_t show_ok_box(HWND owner, const char* text, const char* caption, UINT icon) {
  return MessageBoxA(owner, or_empty(text), caption, MB_OK | icon);
}

HHOOK g_save_labels = nullptr;

// Gives the question's Yes and No buttons the labels the GTK question has.
LRESULT CALLBACK label_save_buttons(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wparam);
    SetDlgItemTextA(box, IDYES, "Save");
    SetDlgItemTextA(box, IDNO, "Don't Save");
  }
  return CallNextHookEx(g_save_labels, code, wparam, lparam);
}

int32_t save_response(int answer) {
  if (answer == IDYES) return 1;
  if (answer == IDNO) return 0;
  return -1;
}

}  // namespace

extern "C" {

int32_t MessageBox(int32_t window, const char* text, const char* caption) {
  hvx_window_record* owner = hvx_messagebox_window(window);
  return show_ok_box(owner ? hvx_w32_hwnd(owner) : nullptr, text, or_empty(caption), 0);
}

int32_t messagebox(int32_t window, const char* text, const char* caption) {
  return MessageBox(window, text, caption);
}

int32_t MESSAGEBOX(int32_t window, const char* text, const char* caption) {
  (void)window;
  return show_ok_box(nullptr, text, (caption && *caption) ? caption : kDefaultCaption,
                     MB_ICONINFORMATION);
}

int32_t hvx_confirm_save_changes(int32_t window, const char* text) {
  hvx_window_record* owner = hvx_find_live_window(window);
  g_save_labels = SetWindowsHookExA(WH_CBT, label_save_buttons, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxA(owner ? hvx_w32_hwnd(owner) : nullptr,
                                 text ? text : "Save changes before closing?", "Save Changes?",
                                 MB_YESNOCANCEL | MB_ICONQUESTION);
  if (g_save_labels) UnhookWindowsHookEx(g_save_labels);
  g_save_labels = nullptr;
  return save_response(answer);
}

}  // extern "C"
