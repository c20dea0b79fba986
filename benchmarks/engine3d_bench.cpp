// 3D engine drawing against the same OpenGL calls made directly, in the same
// window and run; every frame ends with glFinish so the GPU work is timed.
// Run: DISPLAY=:92 build/<dir>/benchmarks/engine3d_bench   (needs an X server)
#include <benchmark/benchmark.h>

#include <halvex.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "3d/engine/gl.h"
#include "3d/engine/tables.h"

namespace {

// Two pairs of benchmarks share one 640 by 480 window: a ten by ten grid of spheres, and one large
// mesh of separate triangles, drawn first through the engine and then by immediate-mode calls. The
// direct versions read their vertices from the engine's own meshes, so scene() or programmed() has
// to build those before the timed loop starts. Both builders keep their result in a static, so
// later benchmarks reuse it. A window that cannot be created leaves the scene not ready, and the
// benchmarks then skip themselves.
constexpr int kSpheres = 100;
constexpr int kSegments = 16;
// A multiple of three, giving 21845 whole triangles, and small enough that the last index, 65534,
// fits in a uint16_t.
constexpr int kVertices = 65535;

struct Scene {
  int32_t screen[2] = {};
  int32_t camera = 0;
  int32_t spheres[kSpheres] = {};
  // Set last, once the window, camera and spheres have been set up; programmed() tests it too.
  bool ready = false;
};

// Ten columns 3 units apart and centred on zero: i = 0 gives -13.5 and i = 9 gives 13.5. The row
// comes from integer division, so i = 57 is row 5, at y = 1.5.
float sphere_x(int i) { return static_cast<float>(i % 10) * 3.0f - 13.5f; }
float sphere_y(int i) { return static_cast<float>(i / 10) * 3.0f - 13.5f; }

Scene& scene() {
  static Scene s;
  static bool tried = false;
  if (tried) return s;
  // Set before the attempt, so a failed window is remembered and not tried again by the next
  // benchmark.
  tried = true;
  if (C3DScreen_CreateWindowed(s.screen, 0, 0, 640, 480, 0, "benchmark") != 0) return s;
  C3DCamera_Create(&s.camera, s.screen);
  C3DCamera_Position(&s.camera, 0, 0, 30);
  const int32_t on = 1;
  for (int i = 0; i < kSpheres; ++i) {
    C3DMesh_CreateSphere(&s.spheres[i], s.screen, kSegments, 1.0);
    C3DMesh_EnableLighting(&s.spheres[i], &on);
    C3DMesh_UseVertexColor(&s.spheres[i], 1);
    C3DMesh_Position(&s.spheres[i], 0, 0.0, 0);
    // The handle indexes the mesh table, and x and y are stored there directly. This follows
    // C3DMesh_Position so that the grid values are the ones left in place.
    g_mesh[s.spheres[i]].position[0] = sphere_x(i);
    g_mesh[s.spheres[i]].position[1] = sphere_y(i);
  }
  s.ready = true;
  return s;
}

void begin_frame(Scene& s) {
  // Made on the first frame and kept, so later frames do not pay for creating the colour.
  static void* black = RGBA(0, 0, 0, 255);
  C3DScreen_Clear(s.screen, black);
  C3DScreen_BeginScene(s.screen, &s.camera);
}

// Takes the cross product of the edges from a to b and from a to c, so the corner order decides
// which way the normal points: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
void face_normal(const float* a, const float* b, const float* c, float n[3]) {
  const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  n[0] = u[1] * v[2] - u[2] * v[1];
  n[1] = u[2] * v[0] - u[0] * v[2];
  n[2] = u[0] * v[1] - u[1] * v[0];
  const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // A triangle with two equal corners has a cross product of zero, and dividing by that length
  // would give NaN. Such triangles get the unit Y vector instead.
  if (length > 1e-6f) {
    for (int k = 0; k < 3; ++k) n[k] /= length;
  } else {
    n[0] = 0.0f, n[1] = 1.0f, n[2] = 0.0f;
  }
}

void BM_MeshDrawSpheres(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ready) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    begin_frame(s);
    for (int32_t& sphere : s.spheres) C3DMesh_Draw(&sphere);
    glFinish();
  }
}

// The same triangles, normals and colours, with the normals made once.
void BM_RawGlSpheres(benchmark::State& state) {
  Scene& s = scene();
  if (!s.ready) {
    state.SkipWithError("no display");
    return;
  }
  // The spheres are all created with the same segments and radius, so the first one's geometry
  // serves for the hundred. No mesh is created while this reference is in use.
  const hvx3d_geometry& g = g_mesh[s.spheres[0]].geometry;
  // Three indices make a triangle and a normal has three floats, so index_count is also the number
  // of floats needed. The triangle starting at index i keeps its normal at i to i + 2.
  std::vector<float> normals(static_cast<size_t>(g.index_count));
  for (int32_t i = 0; i + 2 < g.index_count; i += 3) {
    face_normal(g.positions + 3 * g.indices[i], g.positions + 3 * g.indices[i + 1],
                g.positions + 3 * g.indices[i + 2], &normals[static_cast<size_t>(i)]);
  }
  for (auto _ : state) {
    begin_frame(s);
    glDisable(GL_CULL_FACE);
    for (int i = 0; i < kSpheres; ++i) {
      // Saving and restoring the matrix keeps one sphere's translation from adding to the next.
      glPushMatrix();
      glTranslatef(sphere_x(i), sphere_y(i), 0.0f);
      glBegin(GL_TRIANGLES);
      for (int32_t t = 0; t + 2 < g.index_count; t += 3) {
        // The normal is current state in OpenGL, so one call covers the three vertices that
        // follow.
        glNormal3f(normals[t], normals[t + 1], normals[t + 2]);
        for (int k = 0; k < 3; ++k) {
          const uint32_t v = g.indices[t + k];
          glColor3f(g.colours[3 * v], g.colours[3 * v + 1], g.colours[3 * v + 2]);
          glVertex3f(g.positions[3 * v], g.positions[3 * v + 1], g.positions[3 * v + 2]);
        }
      }
      glEnd();
      glPopMatrix();
    }
    glFinish();
  }
}

// A programmed mesh of small triangles spread over the view.
struct Programmed {
  int32_t mesh = 0;
  // Stays null when setup did not run, which is what both mesh benchmarks test.
  unsigned char* vertices = nullptr;
  uint16_t* indices = nullptr;
};

Programmed& programmed() {
  static Programmed p;
  // A nonzero handle marks the mesh as already built. Without a scene the empty struct is returned
  // unchanged.
  if (p.mesh != 0 || !scene().ready) return p;
  C3DMesh_CreateMesh(&p.mesh, scene().screen, kVertices, kVertices, 0x100);
  p.vertices = reinterpret_cast<unsigned char*>(
      static_cast<uintptr_t>(C3DMesh_LockVertexBuffer(&p.mesh)));
  p.indices = reinterpret_cast<uint16_t*>(static_cast<uintptr_t>(C3DMesh_LockIndexBuffer(&p.mesh)));
  for (int v = 0; v < kVertices; ++v) {
    // Three vertices in a row form one right triangle with legs of 0.15, in cells 0.2 apart and
    // 148 to a row. Vertex 4 is corner 1 of cell 1, so x = 0.2 - 14.8 + 0.15 = -14.45 and y =
    // -14.8.
    const int cell = v / 3, corner = v % 3;
    const float x = static_cast<float>(cell % 148) * 0.2f - 14.8f + (corner == 1 ? 0.15f : 0.0f);
    const float y = static_cast<float>(cell / 148) * 0.2f - 14.8f + (corner == 2 ? 0.15f : 0.0f);
    const float position[3] = {x, y, 0.0f};
    // The product is unsigned and wraps, and the shift leaves 24 bits below a full top byte: v = 1
    // gives 0xFF9E3779.
    const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(v * 2654435761u >> 8);
    // A vertex takes 48 bytes, with the position at byte 0 and the colour word at byte 24.
    // BM_CopyAndRawGl reads the same offsets, so change them together.
    std::memcpy(p.vertices + 48 * v, position, sizeof position);
    std::memcpy(p.vertices + 48 * v + 24, &colour, sizeof colour);
    p.indices[v] = static_cast<uint16_t>(v);
  }
  return p;
}

void BM_MeshUnlockAndFirstDraw(benchmark::State& state) {
  Programmed& p = programmed();
  if (!p.vertices) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    begin_frame(scene());
    // Unlocking is inside the loop, so its cost is counted with the draw.
    C3DMesh_UnlockVertexBuffer(&p.mesh);
    C3DMesh_Draw(&p.mesh);
    glFinish();
  }
}

// A plain copy of the buffers into arrays, then the same calls directly.
void BM_CopyAndRawGl(benchmark::State& state) {
  Programmed& p = programmed();
  if (!p.vertices) {
    state.SkipWithError("no display");
    return;
  }
  // Allocated before the loop, so the timing covers the copying and not the allocation.
  std::vector<float> positions(3 * kVertices), colours(3 * kVertices);
  std::vector<uint32_t> indices(kVertices);
  for (auto _ : state) {
    begin_frame(scene());
    for (int v = 0; v < kVertices; ++v) {
      const unsigned char* vertex = p.vertices + 48 * v;
      std::memcpy(&positions[3 * v], vertex, 3 * sizeof(float));
      uint32_t word;
      std::memcpy(&word, vertex + 24, sizeof word);
      // The lowest byte becomes red, the next green and the third blue; the top byte is dropped.
      // 0xFF9E3779 gives red 0x79, or 121 / 255 = 0.47.
      for (int k = 0; k < 3; ++k) colours[3 * v + k] = ((word >> (8 * k)) & 0xFFu) / 255.0f;
      indices[v] = p.indices[v];
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glBegin(GL_TRIANGLES);
    for (int t = 0; t + 2 < kVertices; t += 3) {
      float n[3];
      face_normal(&positions[3 * indices[t]], &positions[3 * indices[t + 1]],
                  &positions[3 * indices[t + 2]], n);
      glNormal3f(n[0], n[1], n[2]);
      for (int k = 0; k < 3; ++k) {
        const uint32_t v = indices[t + k];
        glColor3f(colours[3 * v], colours[3 * v + 1], colours[3 * v + 2]);
        glVertex3f(positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]);
      }
    }
    glEnd();
    // GL state outlasts the frame, so lighting left off here would carry over to later drawing in
    // this context.
    glEnable(GL_LIGHTING);
    glFinish();
    benchmark::DoNotOptimize(positions.data());
  }
}

BENCHMARK(BM_MeshDrawSpheres)->Unit(benchmark::kMicrosecond)->Repetitions(10);
BENCHMARK(BM_RawGlSpheres)->Unit(benchmark::kMicrosecond)->Repetitions(10);
BENCHMARK(BM_MeshUnlockAndFirstDraw)->Unit(benchmark::kMicrosecond)->Repetitions(10);
BENCHMARK(BM_CopyAndRawGl)->Unit(benchmark::kMicrosecond)->Repetitions(10);

}  // namespace

BENCHMARK_MAIN();
