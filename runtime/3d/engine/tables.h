// The 3D object tables: six fixed arrays of 128 entries (entry 0 unused),
// each entry starting with its in-use flag. Programs hold entry numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "3d/engine/mesh_record.h"

inline constexpr int hvx3d_table_size = 128;

struct hvx3d_window;  // the platform's window record

struct hvx3d_screen {
  int32_t in_use;
  int32_t width;
  int32_t height;
  hvx3d_window* window;
  int32_t in_2d;
};

struct hvx3d_camera {
  int32_t in_use;
  int32_t screen;
  float x, y, z;
  float yaw, pitch, roll;  // radians
  float back_plane;
  float* public_position;  // three floats the program may read
};

inline constexpr int hvx3d_max_scene_children = 32;

struct hvx3d_scene_child {
  int32_t kind;  // 1 mesh, 2 light
  int32_t handle;
};

struct hvx3d_scene {
  int32_t in_use;
  int32_t screen;
  int32_t child_count;
  hvx3d_scene_child children[hvx3d_max_scene_children];
};

struct hvx3d_light {
  int32_t in_use;
  int32_t screen;
};

struct hvx3d_sprite {
  int32_t in_use;
  int32_t screen;
  int32_t frame_width;
  int32_t frame_height;
  int32_t frame_count;
  float centre_x, centre_y;
  float angle;
  float frame;
  float x, y;
  uint32_t modulate;  // red, green, blue, alpha from the low byte up
  uint32_t texture;
  int32_t texture_width;
  int32_t texture_height;
};

extern hvx3d_screen g_scr[hvx3d_table_size];
extern hvx3d_camera g_cam[hvx3d_table_size];
extern hvx3d_mesh g_mesh[hvx3d_table_size];
extern hvx3d_scene g_scene[hvx3d_table_size];
extern hvx3d_light g_light[hvx3d_table_size];
extern hvx3d_sprite g_sprite[hvx3d_table_size];

// The program's variable as a pointer to its handle (null stays null).
int32_t* hvx3d_hdl_ptr(void* variable);

// A related-object argument: 0 for none, else the handle it names. `table`
// is the table asked for; only a screen accepts a screen's window value.
enum class hvx3d_kind { screen, camera, mesh, scene, light, sprite };
int32_t hvx3d_hdl_from_obj_arg(const void* argument, hvx3d_kind table);

// The lowest free entry 1..count-1, zeroed and marked in use; 0 when full.
int32_t hvx3d_alloc_id(void* table, std::size_t entry_size, int count);

template <typename Entry>
int32_t hvx3d_alloc(Entry (&table)[hvx3d_table_size]) {
  return hvx3d_alloc_id(table, sizeof(Entry), hvx3d_table_size);
}

// The live entry a handle names, or null.
hvx3d_screen* hvx3d_screen_at(int32_t handle);
hvx3d_camera* hvx3d_cam_at(int32_t handle);
hvx3d_mesh* hvx3d_mesh_at(int32_t handle);

// The live entry the program's variable names, or null (also for a null
// variable).
hvx3d_screen* hvx3d_screen_get(const int32_t* variable);
hvx3d_camera* hvx3d_cam_get(const int32_t* variable);
hvx3d_mesh* hvx3d_mesh_get(const int32_t* variable);
hvx3d_scene* hvx3d_scene_get(const int32_t* variable);
hvx3d_light* hvx3d_light_get(const int32_t* variable);
hvx3d_sprite* hvx3d_sprite_get(const int32_t* variable);

// A screen's window value: its handle with the top bit set.
inline constexpr uint32_t hvx3d_window_value_bit = 0x80000000u;

// Stores the window value into the second integer of a screen variable.
void hvx3d_set_m_win(int32_t* variable, int32_t handle);
