// Entry points of features this back end does not have (file and font
// requests, printing). They exist so that programs link and run on both
// systems, and answer neutrally.
#include <halvex/controls.h>

#include <cstdint>

#include <halvex/dialogs.h>

namespace {

const char kEmpty[] = "";
const char kDefaultFace[] = "Sans";

constexpr int32_t kDefaultPoints = 11;
constexpr int32_t kNormalWeight = 400;

void store(int32_t* target, int32_t value) {
  if (target) *target = value;
}

}  // namespace

extern "C" {

void hvx_gtk_pack_child(int32_t, void*, int32_t, int32_t, int32_t, int32_t) {}
void setsize(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void hvx_controlcmd(void) {}
void AddString(int32_t, int32_t, const char*) {}
void SetSelected(int32_t, int32_t, int32_t) {}
void SetState(int32_t, int32_t, int32_t) {}
int32_t GetState(int32_t, int32_t) { return 0; }
int32_t GetSelected(int32_t, int32_t) { return 0; }

intptr_t hvx_gtk_sendmessage(intptr_t, int32_t, intptr_t, intptr_t, int32_t) { return 0; }

void hvx_gtk_configure_scrolled_window(void*) {}
void hvx_gtk_widget_set_font(void*, const char*, int32_t) {}
void hvx_gtk_widget_show_all(void*) {}
void* hvx_g_object_set_data_ptr(void* object, const char*, void*) { return object; }

const char* filerequest(const char*, int32_t, int32_t, const char*, int32_t, int32_t, const char*) {
  return kEmpty;
}
int32_t hvx_confirm_save_changes(int32_t, const char*) { return -1; }
const char* FONTREQUEST(int32_t, int32_t* size, int32_t* weight, int32_t* italic, int32_t* extra) {
  store(size, kDefaultPoints);
  store(weight, kNormalWeight);
  store(italic, 0);
  store(extra, 0);
  return kDefaultFace;
}

}  // extern "C"
