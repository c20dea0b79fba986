// The Windows build's slot selection, one exported function per pool.
#include "core/strings/string_pools.h"

extern "C" {
char* hvx_slice_pool_slot(void) { return hvx_slice_pool.take(); }
char* hvx_append_pool_slot(void) { return hvx_append_pool.take(); }
char* hvx_append_pool_lg_slot(void) { return hvx_append_pool_lg.take(); }
char* hvx_str_pool_slot(void) { return hvx_str_pool.take(); }
char* hvx_ltrim_pool_slot(void) { return hvx_ltrim_pool.take(); }
}
