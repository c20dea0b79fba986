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
/// Loads the triangles of a 3DS model file into a new mesh (unlit, default colour).
/// @param mesh address of the program's mesh variable
/// @param path model file; null: an empty mesh; "": refused
/// @param ignored not read
/// @return 0; -1 for "" or when 127 meshes exist.
/// @bad A file that cannot be found or read gives a built-in park scene instead (0).
/// @example C3DMesh_Load3DS(&tower, scr, "media\\tower.3ds", 0);
int32_t C3DMesh_Load3DS(int32_t* mesh, const void* screen, const char* path, int32_t ignored);
/* A text X file's first mesh; -1 with the variable unchanged when it
 * cannot be found or read. */
/// Loads the first mesh of a text X file into a new mesh, in vertex colours.
/// @param mesh address of the program's mesh variable
/// @param path model file, found as `C3DMesh_Load3DS` finds it
/// @return 0; -1 with the variable unchanged for a null or "" path, a file that cannot be found or read, or 127 meshes.
/// @example &figure, scr, "walker.x"
int32_t C3DMesh_LoadSkinnedX(int32_t* mesh, const void* screen, const char* path);

/* Sprites: textured rectangles on a screen, in frames of a texture laid
 * out in rows. A frame size or count of 0 or less becomes 64, 64 and 1;
 * a texture (DDS or TGA) that cannot be loaded leaves the sprite
 * untextured, with a message. */
/// Makes a 3D sprite: a textured rectangle of one frame of a texture whose frames are laid out in rows, at (0, 0), white, opaque.
/// @param sprite address of the program's sprite variable
/// @param texture DDS or TGA texture file (no search in other folders); null or "": none
/// @param frame_width width of a frame in pixels; 0 or less: 64
/// @param frame_height height of a frame in pixels; 0 or less: 64
/// @param frame_count number of frames; 0 or less: 1
/// @return 0; -1 when 127 sprites exist.
/// @bad A texture that cannot be loaded leaves the sprite untextured and prints "hvx_3d: C3DSprite_Load could not load texture: <path>".
/// @example &badge, scr, "media/badge.tga", 64, 64, 1
int32_t C3DSprite_Load(int32_t* sprite, const void* screen, const char* texture,
                       int32_t frame_width, int32_t frame_height, int32_t frame_count);
/// Moves the sprite's top-left corner (pixels in 2D mode).
/// @param sprite address of the sprite variable
/// @param x left edge
/// @param y top edge
/// @return 0; -1 for an unknown sprite.
/// @example &badge, 10.0, 10.0
int32_t C3DSprite_SetPosition(int32_t* sprite, double x, double y);
/// Sets the point the sprite turns about, from its top-left corner.
/// @param sprite address of the sprite variable
/// @param x centre from the left edge in pixels
/// @param y centre from the top edge in pixels
/// @return 0; -1 for an unknown sprite.
/// @example &badge, 32.0, 32.0
int32_t C3DSprite_SetRotationCenter(int32_t* sprite, double x, double y);
/// Sets the sprite's rotation.
/// @param sprite address of the sprite variable
/// @return 0; -1 for an unknown sprite.
/// @example &badge, 0.25
int32_t C3DSprite_SetAngle(int32_t* sprite, double radians);
/// Chooses the frame shown (truncated, clamped to the frames there are).
/// @param sprite address of the sprite variable
/// @param frame frame number from 0
/// @return 0; -1 for an unknown sprite.
/// @example &badge, 2.0
int32_t C3DSprite_SetFrame(int32_t* sprite, double frame);
/* Red in the low byte, then green, blue and alpha (0 counts as opaque). */
/// Tints the sprite.
/// @param sprite address of the sprite variable
/// @param colour 0xAABBGGRR: red in the low byte; alpha 0 counts as opaque
/// @return 0; -1 for an unknown sprite.
/// @example &badge, 0x80FFFFFF
int32_t C3DSprite_SetModulateColor(int32_t* sprite, int32_t colour);
/// Draws the sprite on its screen, blended by the tint's alpha (usually between `C3DScreen_Begin2D` and `C3DScreen_End2D`). Untextured sprites are solid rectangles coloured by their frame number.
/// @param sprite address of the sprite variable
/// @return 0; -1 for an unknown sprite.
/// @example &badge
int32_t C3DSprite_Draw(int32_t* sprite);

/* Scenes: up to 32 meshes and lights drawn and tested together. */
/// Makes an empty scene: up to 32 meshes and lights drawn and tested together.
/// @param scene address of the program's scene variable
/// @return 0; -1 when 127 scenes exist.
/// @example &world, scr
int32_t C3DObject_CreateScene(int32_t* scene, const void* screen);
/// Adds a mesh or light to the scene (not owned: freeing the scene frees no mesh).
/// @param scene address of the scene variable
/// @param child the mesh or light: its variable's address or its number
/// @return 0; -1 for an unknown scene or 32 children already.
/// @example &world, &box
int32_t C3DObject_AddChild(int32_t* scene, const void* child);
/// Draws the scene's live meshes with their children, in the order added.
/// @param scene address of the scene variable
/// @return 0; -1 for an unknown scene.
/// @example &world
int32_t C3DObject_Draw(int32_t* scene);
/* 1 when the sphere at position (three floats) touches the box of a
 * collidable mesh of the scene, else 0. */
/// Whether a sphere touches the bounding box of a collidable mesh of the scene (`C3DMesh_InitCollision`; the mesh's position counts, its rotation and scale do not).
/// @param scene address of the scene variable
/// @param position address of three floats x, y, z, e.g. `C3DCamera_GetPosition`
/// @param radius the sphere's radius
/// @return 1 when it touches, else 0.
/// @bad 0 for an unknown scene.
/// @example int32_t hit = C3DObject_SphereCollided(&world, C3DCamera_GetPosition(&cam), 1.0);
int32_t C3DObject_SphereCollided(int32_t* scene, const float* position, double radius);
/// Empties and frees the scene; its number is reused.
/// @param scene address of the scene variable
/// @return 0; -1 for an unknown scene.
/// @example &world
int32_t C3DObject_Free(int32_t* scene);

/* Landscapes: a 24-bit BMP height map (and an optional colour map of the
 * same size) as a mesh; sizes of 0 or less count as 1. */
/// Builds a terrain mesh from a 24-bit BMP height map (2..1024 pixels a side; brightness × height_scale is the height), coloured by a colour map of the same size or by height; drawn and freed with the mesh calls.
/// @param landscape address of the program's landscape variable
/// @param height_map the height map BMP file
/// @param ignored not read
/// @param colour_map colour map BMP of the same size, or null
/// @param cell_x world units between columns
/// @param cell_z world units between rows
/// @param height_scale height of white
/// @return 0; -1 when the height map cannot be read, 127 meshes exist or memory is short.
/// @example &land, scr, "media/heights.bmp", 0, "media/colours.bmp", 8.0, 8.0, 60.0
int32_t C3DLandscape_Load(int32_t* landscape, const void* screen, const char* height_map,
                          int32_t ignored, const char* colour_map, double cell_x, double cell_z,
                          double height_scale);
/// Moves the landscape, as `C3DMesh_Position`.
/// @param landscape address of the landscape variable
/// @param x world x
/// @param y world y
/// @param z world z
/// @return 0; -1 for an unknown landscape.
/// @example &land, -256, 0.0, -256
int32_t C3DLandscape_Position(int32_t* landscape, int32_t x, double y, int32_t z);
/// Makes `C3DLandscape_SphereCollided` answer (non-zero) or always say 0.
/// @param landscape address of the landscape variable
/// @return 0; -1 for an unknown landscape.
/// @example &land, 1
int32_t C3DLandscape_InitCollision(int32_t* landscape, int32_t enabled);
/* 1 when the sphere at position reaches down to the terrain, else 0. */
/// Whether a sphere reaches down to the terrain height under its centre.
/// @param landscape address of the landscape variable
/// @param position address of three floats x, y, z
/// @param radius the sphere's radius
/// @return 1 when it reaches the ground, else 0 (also outside the grid or with collision off).
/// @example int32_t grounded = C3DLandscape_SphereCollided(&land, C3DCamera_GetPosition(&cam), 2.0);
int32_t C3DLandscape_SphereCollided(int32_t* landscape, const float* position, double radius);

#ifdef __cplusplus
}
#endif

#endif
