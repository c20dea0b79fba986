// Entry points of features this back end does not have (per-control colours
// and fonts, list and scroll accessors, notebooks and text pages). They
// exist so that programs link and run on both systems, and answer neutrally.
#include <halvex/controls.h>

#include <cstdint>


namespace {

const char kEmpty[] = "";
void store(int32_t* target, int32_t value) {
  if (target) *target = value;
}

}  // namespace

extern "C" {

void* CreateControl(int32_t, const char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return nullptr;
}
void hvx_gtk_pack_child(int32_t, void*, int32_t, int32_t, int32_t, int32_t) {}
void setsize(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void AddString(int32_t, int32_t, const char*) {}
void SetSelected(int32_t, int32_t, int32_t) {}
void SetState(int32_t, int32_t, int32_t) {}
int32_t GetState(int32_t, int32_t) { return 0; }
int32_t GetSelected(int32_t, int32_t) { return 0; }

int32_t GETSCROLLPOS(int32_t, int32_t) { return 0; }
int32_t GETTHUMBPOS(int32_t, int32_t) { return 0; }
void SETSCROLLPOS(int32_t, int32_t, int32_t) {}
void SETSCROLLRANGE(int32_t, int32_t, int32_t, int32_t) {}
void GETSCROLLRANGE(int32_t, int32_t, int32_t* minimum, int32_t* maximum) {
  store(minimum, 0);
  store(maximum, 0);
}

void hvx_gtk_set_pgident(void*, int32_t) {}
void hvx_gtk_notebook_set_page_tab(void*, void*, const char*, void (*)(void*, void*), void*) {}
void hvx_notebook_focus_page(void*, int32_t) {}
const char* GetTextFromNotebookPage(void*) { return kEmpty; }
int32_t LoadTextIntoPageWidget(void*, const char*, int32_t) { return 0; }
int32_t IsPageDirty(void*) { return 0; }
void SetPageDirty(void*, int32_t) {}
void ConnectBufferModified(void*, void*) {}
void DisconnectBufferModified(void*) {}
void hvx_notebook_set_show_tabs(void*, int32_t) {}
void hvx_notebook_set_show_border(void*, int32_t) {}
void hvx_notebook_set_scrollable(void*, int32_t) {}
void hvx_notebook_set_tab_pos(void*, int32_t) {}
void hvx_debug_notebook(void*) {}

void hvx_gtk_configure_scrolled_window(void*) {}
void hvx_gtk_widget_set_font(void*, const char*, int32_t) {}
void hvx_gtk_widget_show_all(void*) {}
void* hvx_g_object_set_data_ptr(void* object, const char*, void*) { return object; }


}  // extern "C"
