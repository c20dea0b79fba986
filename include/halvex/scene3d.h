/* 3D content: model files, sprites, scenes and landscapes, on the objects
 * of <halvex/engine3d.h>. Object and related-object arguments follow the
 * rules given there. Results are 0 for success and -1 for failure unless
 * noted. */
#ifndef HALVEX_SCENE3D_H
#define HALVEX_SCENE3D_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Model files, found as given, else in media/ of the working and then of
 * the start directory. A 3DS file that cannot be read gives the park
 * scene; a null path an empty mesh; an empty path -1. */
int32_t C3DMesh_Load3DS(int32_t* mesh, const void* screen, const char* path, int32_t ignored);
/* A text X file's first mesh; -1 with the variable unchanged when it
 * cannot be found or read. */
int32_t C3DMesh_LoadSkinnedX(int32_t* mesh, const void* screen, const char* path);

/* Sprites: textured rectangles on a screen, in frames of a texture laid
 * out in rows. A frame size or count of 0 or less becomes 64, 64 and 1;
 * a texture (DDS or TGA) that cannot be loaded leaves the sprite
 * untextured, with a message. */
int32_t C3DSprite_Load(int32_t* sprite, const void* screen, const char* texture,
                       int32_t frame_width, int32_t frame_height, int32_t frame_count);
int32_t C3DSprite_SetPosition(int32_t* sprite, double x, double y);
int32_t C3DSprite_SetRotationCenter(int32_t* sprite, double x, double y);
int32_t C3DSprite_SetAngle(int32_t* sprite, double radians);
int32_t C3DSprite_SetFrame(int32_t* sprite, double frame);
/* Red in the low byte, then green, blue and alpha (0 counts as opaque). */
int32_t C3DSprite_SetModulateColor(int32_t* sprite, int32_t colour);
int32_t C3DSprite_Draw(int32_t* sprite);

/* Scenes: up to 32 meshes and lights drawn and tested together. */
int32_t C3DObject_CreateScene(int32_t* scene, const void* screen);
int32_t C3DObject_AddChild(int32_t* scene, const void* child);
int32_t C3DObject_Draw(int32_t* scene);
/* 1 when the sphere at position (three floats) touches the box of a
 * collidable mesh of the scene, else 0. */
int32_t C3DObject_SphereCollided(int32_t* scene, const float* position, double radius);
int32_t C3DObject_Free(int32_t* scene);

/* Landscapes: a 24-bit BMP height map (and an optional colour map of the
 * same size) as a mesh; sizes of 0 or less count as 1. */
int32_t C3DLandscape_Load(int32_t* landscape, const void* screen, const char* height_map,
                          int32_t ignored, const char* colour_map, double cell_x, double cell_z,
                          double height_scale);
int32_t C3DLandscape_Position(int32_t* landscape, int32_t x, double y, int32_t z);
int32_t C3DLandscape_InitCollision(int32_t* landscape, int32_t enabled);
/* 1 when the sphere at position reaches down to the terrain, else 0. */
int32_t C3DLandscape_SphereCollided(int32_t* landscape, const float* position, double radius);

#ifdef __cplusplus
}
#endif

#endif
