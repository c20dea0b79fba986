#include "3d/readers/model_3ds.h"

#include "3d/readers/byte_order.h"

namespace {

constexpr uint16_t kMainChunk = 0x4D4D;
constexpr uint16_t kEditorChunk = 0x3D3D;
constexpr uint16_t kNamedObjectChunk = 0x4000;
constexpr uint16_t kTriangleObjectChunk = 0x4100;
constexpr uint16_t kVertexListChunk = 0x4110;
constexpr uint16_t kFaceListChunk = 0x4120;
constexpr int kMaxDepth = 16;
constexpr size_t kHeaderSize = 6;
constexpr size_t kVertexSize = 12;
constexpr size_t kFaceSize = 8;

struct chunk {
  uint16_t id;
  const uint8_t* body;
  size_t size;
};

// A list's 16-bit count, when its records fit in the body.
bool list_count(const chunk& c, size_t record_size, size_t* count) {
  if (c.size < 2) return false;
  *count = hvx3d_le16(c.body);
  return *count * record_size <= c.size - 2;
}

void read_vertices(const chunk& c, size_t count, hvx3d_model* model) {
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* v = c.body + 2 + i * kVertexSize;
    hvx3d_model_push_vertex(model, hvx3d_le_float(v), hvx3d_le_float(v + 4),
                            hvx3d_le_float(v + 8), kHvx3dColour3ds);
  }
}

// Face records: three vertex numbers and a flags word. Numbers at or above
// `limit` drop their face; `offset` is added to the rest.
void read_faces(const chunk& c, size_t count, uint32_t offset, uint32_t limit,
                std::vector<uint32_t>* indices) {
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* f = c.body + 2 + i * kFaceSize;
    const uint32_t a = hvx3d_le16(f), b = hvx3d_le16(f + 2), d = hvx3d_le16(f + 4);
    if (a < limit && b < limit && d < limit)
      indices->insert(indices->end(), {a + offset, b + offset, d + offset});
  }
}

// --- Short layout: L counts the bytes after the header. -----------------

void read_short_sequence(const uint8_t* at, size_t size, int depth, hvx3d_model* model) {
  while (size >= kHeaderSize) {
    chunk c{hvx3d_le16(at), at + kHeaderSize, hvx3d_le32(at + 2)};
    size -= kHeaderSize;
    if (c.size > size) return;
    size_t count = 0;
    if (c.id == kVertexListChunk && list_count(c, kVertexSize, &count)) {
      model->positions.clear();
      model->colours.clear();
      read_vertices(c, count, model);
    } else if (c.id == kFaceListChunk && list_count(c, kFaceSize, &count)) {
      // Vertex numbers are left for drawing to check.
      model->indices.clear();
      read_faces(c, count, 0, UINT32_MAX, &model->indices);
    } else if (c.id == kTriangleObjectChunk && depth < kMaxDepth) {
      read_short_sequence(c.body, c.size, depth + 1, model);
    }
    at = c.body + c.size;
    size -= c.size;
  }
}

// --- The format's layout: L counts the whole chunk. ---------------------

// The next chunk of [at, end), or false when no whole chunk remains (a
// length below the header's own would never advance).
bool next_chunk(const uint8_t** at, const uint8_t* end, chunk* c) {
  const size_t remaining = static_cast<size_t>(end - *at);
  if (remaining < kHeaderSize) return false;
  const uint32_t length = hvx3d_le32(*at + 2);
  if (length < kHeaderSize || length > remaining) return false;
  *c = {hvx3d_le16(*at), *at + kHeaderSize, length - kHeaderSize};
  *at += length;
  return true;
}

// One triangle object: its faces name its own vertices, which follow the
// vertices of the objects before it.
void read_triangle_object(const chunk& object, hvx3d_model* model) {
  const auto offset = static_cast<uint32_t>(hvx3d_model_vertex_count(*model));
  size_t face_count = 0;
  chunk faces{};
  const uint8_t* at = object.body;
  chunk c;
  size_t count = 0;
  while (next_chunk(&at, object.body + object.size, &c)) {
    if (c.id == kVertexListChunk && list_count(c, kVertexSize, &count)) {
      model->positions.resize(offset * 3);
      model->colours.resize(offset * 3);
      read_vertices(c, count, model);
    } else if (c.id == kFaceListChunk && list_count(c, kFaceSize, &count)) {
      faces = c;
      face_count = count;
    }
  }
  const auto own_count = static_cast<uint32_t>(hvx3d_model_vertex_count(*model)) - offset;
  read_faces(faces, face_count, offset, own_count, &model->indices);
}

void read_full_sequence(const uint8_t* at, const uint8_t* end, int depth, hvx3d_model* model) {
  chunk c;
  while (next_chunk(&at, end, &c)) {
    if (c.id == kTriangleObjectChunk) {
      read_triangle_object(c, model);
    } else if (depth >= kMaxDepth) {
      continue;
    } else if (c.id == kMainChunk || c.id == kEditorChunk) {
      read_full_sequence(c.body, c.body + c.size, depth + 1, model);
    } else if (c.id == kNamedObjectChunk) {
      // The object's name ends with a NUL inside the chunk; its parts follow.
      const void* nul = std::memchr(c.body, 0, c.size);
      if (!nul) continue;
      const uint8_t* parts = static_cast<const uint8_t*>(nul) + 1;
      read_full_sequence(parts, c.body + c.size, depth + 1, model);
    }
  }
}

}  // namespace

bool hvx3d_read_3ds(const uint8_t* data, size_t size, hvx3d_model* model) {
  hvx3d_model_clear(model);
  if (!data) return false;
  const bool full_layout =
      size >= kHeaderSize && hvx3d_le16(data) == kMainChunk && hvx3d_le32(data + 2) == size;
  if (full_layout) {
    read_full_sequence(data, data + size, 0, model);
  } else {
    read_short_sequence(data, size, 0, model);
  }
  if (model->positions.empty() || model->indices.empty()) {
    hvx3d_model_clear(model);
    return false;
  }
  hvx3d_model_compute_bounds(model);
  return true;
}
