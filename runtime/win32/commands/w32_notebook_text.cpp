// The text of notebook pages: loading without marking the page modified,
// reading it back, and tracking the user's changes. An edit keeps line
// breaks as CR LF; programs see LF, as on the other back end.
#include <halvex/controls.h>

#include <cstring>
#include <string>

#include "win32/commands/w32_notebook.h"

namespace {

constexpr std::size_t kPageTextSize = 64000;
char g_page_text[kPageTextSize];

std::string with_crlf(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) {
    if (*c == '\n' && (c == text || c[-1] != '\r')) out += '\r';
    out += *c;
  }
  return out;
}

void copy_without_cr(const std::string& text) {
  std::size_t out = 0;
  for (char c : text) {
    if (out + 1 >= kPageTextSize) break;
    if (c != '\r') g_page_text[out++] = c;
  }
}

std::string window_text(HWND page) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(page)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(page, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

extern "C" {

const char* GetTextFromNotebookPage(void* page) {
  std::memset(g_page_text, 0, sizeof g_page_text);
  if (hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page)))
    copy_without_cr(window_text(known->page));
  return g_page_text;
}

int32_t LoadTextIntoPageWidget(void* page, const char* text, int32_t length) {
  hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page));
  if (!known) return 0;
  known->loading = true;
  SetWindowTextA(known->page, text && length > 0 ? with_crlf(text).c_str() : "");
  known->loading = false;
  known->dirty = false;
  SetFocus(known->page);
  return 0;
}

int32_t IsPageDirty(void* page) {
  hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page));
  return known && known->dirty ? 1 : 0;
}

void SetPageDirty(void* page, int32_t flag) {
  if (hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page))) known->dirty = flag != 0;
}

// Programs hold widget handles only: the page's own edit is its buffer.
void ConnectBufferModified(void* buffer, void* page) {
  hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page));
  if (known && hvx_w32_find_page(static_cast<HWND>(buffer))) known->watched = true;
}

void DisconnectBufferModified(void* page) {
  if (hvx_w32_page* known = hvx_w32_find_page(static_cast<HWND>(page))) known->watched = false;
}

}  // extern "C"
