// Entry points of features this back end does not have (packing toolkit
// widgets by hand, the toolkit helpers). They exist so that programs link and run on both
// systems, and answer neutrally.
#include <halvex/controls.h>

#include <cstdint>

extern "C" {

void hvx_gtk_pack_child(int32_t, void*, int32_t, int32_t, int32_t, int32_t) {}

void hvx_gtk_configure_scrolled_window(void*) {}
void hvx_gtk_widget_set_font(void*, const char*, int32_t) {}
void hvx_gtk_widget_show_all(void*) {}
void* hvx_g_object_set_data_ptr(void* object, const char*, void*) { return object; }

}  // extern "C"
