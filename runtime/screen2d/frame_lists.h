// The lists a 2D frame is built from, and their presented copies. Each back
// end chooses its capacities; an addition to a full list is dropped.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

template <typename Record, int Capacity>
struct hvx_2d_list {
  Record items[Capacity];
  int32_t count = 0;

  static constexpr int capacity = Capacity;

  void add(const Record& record) {
    if (count < Capacity) items[count++] = record;
  }
  void clear() { count = 0; }
  void copy_from(const hvx_2d_list& other) {
    count = other.count < Capacity ? other.count : Capacity;
    std::memcpy(items, other.items, sizeof(Record) * static_cast<std::size_t>(count));
  }
  // Keeps the records keep() accepts, in their order.
  template <typename Keep>
  void retain(Keep keep) {
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i)
      if (keep(items[i])) items[kept++] = items[i];
    count = kept;
  }
};

struct hvx_2d_rect {
  double x, y, width, height;
  uint32_t colour;
};

struct hvx_2d_circle {
  int32_t cx, cy, radius;  // radius never negative
  uint32_t fill, outline;
};

struct hvx_2d_sprite_command {
  const void* sprite;  // the back end's sprite record
  int32_t x, y;
  float angle;
};

inline constexpr int kHvx2dOverlayBytes = 511;
inline constexpr int32_t kHvx2dOverlayDrop = 14;  // from y to where the text is drawn
// Beyond any screen, and still a position both toolkits draw at without
// wrapping (cairo's fixed point does not reach much further).
inline constexpr int64_t kHvx2dOverlayReach = 32767;

struct hvx_2d_overlay {
  char text[kHvx2dOverlayBytes + 1] = {};
  int32_t x = 0, y = 0;
  bool present = false;

  // The first 511 bytes of text.
  void set(int32_t at_x, int32_t at_y, const char* value);
  void clear() { *this = hvx_2d_overlay{}; }
  // Where the back ends draw the text: from x and below y, held within reach.
  int32_t text_x() const { return within_reach(x); }
  int32_t text_y() const { return within_reach(int64_t{y} + kHvx2dOverlayDrop); }

 private:
  static int32_t within_reach(int64_t position) {
    return static_cast<int32_t>(std::clamp(position, -kHvx2dOverlayReach, kHvx2dOverlayReach));
  }
};

template <int Rects, int Circles, int Sprites>
struct hvx_2d_frame {
  uint32_t background = 0;
  hvx_2d_list<hvx_2d_rect, Rects> rects;
  hvx_2d_list<hvx_2d_circle, Circles> circles;
  hvx_2d_list<hvx_2d_sprite_command, Sprites> sprites;
  hvx_2d_overlay overlay;

  // A new frame: background and empty lists; the overlay stays.
  void start(uint32_t colour) {
    background = colour;
    rects.clear();
    circles.clear();
    sprites.clear();
  }
  void clear() {
    start(0);
    overlay.clear();
  }
  void forget_sprite(const void* sprite) {
    sprites.retain([sprite](const hvx_2d_sprite_command& c) { return c.sprite != sprite; });
  }
};

// The building frame is frozen into the presented one; sprite commands live
// for one snapshot.
template <int Rects, int Circles, int Sprites>
void hvx_2d_snapshot(hvx_2d_frame<Rects, Circles, Sprites>& building,
                     hvx_2d_frame<Rects, Circles, Sprites>& presented) {
  presented.background = building.background;
  presented.rects.copy_from(building.rects);
  presented.circles.copy_from(building.circles);
  presented.sprites.copy_from(building.sprites);
  presented.overlay = building.overlay;
  building.sprites.clear();
}
