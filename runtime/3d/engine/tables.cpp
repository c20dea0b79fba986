// The six object tables and the look-ups every 3D entry point starts with.
#include "3d/engine/tables.h"

#include <cstring>

hvx3d_screen g_scr[hvx3d_table_size];
hvx3d_camera g_cam[hvx3d_table_size];
hvx3d_mesh g_mesh[hvx3d_table_size];
hvx3d_scene g_scene[hvx3d_table_size];
hvx3d_light g_light[hvx3d_table_size];
hvx3d_sprite g_sprite[hvx3d_table_size];

namespace {

template <typename Entry>
Entry* live_entry(Entry (&table)[hvx3d_table_size], int32_t handle) {
  if (handle < 1 || handle >= hvx3d_table_size) return nullptr;
  Entry* entry = &table[handle];
  return entry->in_use ? entry : nullptr;
}

template <typename Entry>
Entry* entry_of(Entry (&table)[hvx3d_table_size], const int32_t* variable) {
  return variable ? live_entry(table, *variable) : nullptr;
}

}  // namespace

int32_t* hvx3d_hdl_ptr(void* variable) { return static_cast<int32_t*>(variable); }

int32_t hvx3d_alloc_id(void* table, std::size_t entry_size, int count) {
  auto* bytes = static_cast<unsigned char*>(table);
  for (int id = 1; id < count; ++id) {
    unsigned char* entry = bytes + entry_size * static_cast<std::size_t>(id);
    int32_t in_use;
    std::memcpy(&in_use, entry, sizeof in_use);
    if (in_use) continue;
    std::memset(entry, 0, entry_size);
    in_use = 1;
    std::memcpy(entry, &in_use, sizeof in_use);
    return id;
  }
  return 0;
}

hvx3d_screen* hvx3d_screen_at(int32_t handle) { return live_entry(g_scr, handle); }
hvx3d_camera* hvx3d_cam_at(int32_t handle) { return live_entry(g_cam, handle); }
hvx3d_mesh* hvx3d_mesh_at(int32_t handle) { return live_entry(g_mesh, handle); }

hvx3d_screen* hvx3d_screen_get(const int32_t* variable) { return entry_of(g_scr, variable); }
hvx3d_camera* hvx3d_cam_get(const int32_t* variable) { return entry_of(g_cam, variable); }
hvx3d_mesh* hvx3d_mesh_get(const int32_t* variable) { return entry_of(g_mesh, variable); }
hvx3d_scene* hvx3d_scene_get(const int32_t* variable) { return entry_of(g_scene, variable); }
hvx3d_light* hvx3d_light_get(const int32_t* variable) { return entry_of(g_light, variable); }
hvx3d_sprite* hvx3d_sprite_get(const int32_t* variable) { return entry_of(g_sprite, variable); }

void hvx3d_set_m_win(int32_t* variable, int32_t handle) {
  variable[1] = static_cast<int32_t>(static_cast<uint32_t>(handle) | hvx3d_window_value_bit);
}
