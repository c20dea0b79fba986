// The object types' constructors and the small value types programs declare.
#include <halvex/engine3d.h>

#include <cstdlib>

namespace {

void* zeroed_block(std::size_t bytes) { return std::calloc(1, bytes); }

}  // namespace

extern "C" {

int32_t C3DScreen(void) { return 0; }
int32_t C3DCamera(void) { return 0; }
int32_t C3DMesh(void) { return 0; }
int32_t C3DObject(void) { return 0; }
int32_t C3DLight(void) { return 0; }
int32_t C3DSprite(void) { return 0; }
int32_t C3DLandscape(void) { return 0; }

void* D3DMATERIAL(void) { return zeroed_block(64); }
void* VECTOR3(void) { return zeroed_block(24); }
void* D3DCOLORVALUE(void) { return zeroed_block(16); }

// Programs may keep and change the block, so it is never freed.
void* RGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha) {
  auto* colour = static_cast<unsigned char*>(std::malloc(4));
  if (!colour) return nullptr;
  colour[0] = static_cast<unsigned char>(red);
  colour[1] = static_cast<unsigned char>(green);
  colour[2] = static_cast<unsigned char>(blue);
  colour[3] = static_cast<unsigned char>(alpha);
  return colour;
}

int32_t SetMaterial(int32_t*, const void*) { return 0; }
int32_t CreateTransform(const void*) { return 0; }

}  // extern "C"
