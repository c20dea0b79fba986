/* The 3D engine: screens, cameras, lights and meshes.
 *
 * An object variable of the program is a 32-bit integer holding the object's
 * number (1..127, 0 for none); a screen variable has a second integer after
 * it. The object operated on is passed as the variable's address. A related
 * object (the screen of a camera or mesh, the camera of a scene, a child) is
 * passed either as the variable's address or as the number itself.
 * Results are 0 for success and -1 for failure unless noted. */
#ifndef HALVEX_ENGINE3D_H
#define HALVEX_ENGINE3D_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The object types' constructors: 0, nothing else. */
/// The C3DScreen type's constructor for compiled programs; does nothing.
/// @return 0.
/// @example int32_t scr[2] = {C3DScreen(), 0};
int32_t C3DScreen(void);
/// The C3DCamera type's constructor; does nothing.
/// @return 0.
/// @example int32_t cam = C3DCamera();
int32_t C3DCamera(void);
/// The C3DMesh type's constructor; does nothing.
/// @return 0.
/// @example int32_t box = C3DMesh();
int32_t C3DMesh(void);
/// The C3DObject (scene) type's constructor; does nothing.
/// @return 0.
/// @example int32_t world = C3DObject();
int32_t C3DObject(void);
/// The C3DLight type's constructor; does nothing.
/// @return 0.
/// @example int32_t lamp = C3DLight();
int32_t C3DLight(void);
/// The C3DSprite type's constructor; does nothing.
/// @return 0.
/// @example int32_t badge = C3DSprite();
int32_t C3DSprite(void);
/// The C3DLandscape type's constructor; does nothing.
/// @return 0.
/// @example int32_t land = C3DLandscape();
int32_t C3DLandscape(void);

/* Zeroed blocks of 64, 24 and 16 bytes that no engine call reads. */
/// A zeroed 64-byte material block for programs that declare one; no engine call reads it. Never freed.
/// @return The block.
/// @example void* material = D3DMATERIAL();
void* D3DMATERIAL(void);
/// A zeroed 24-byte vector block for programs that declare one. Never freed.
/// @return The block.
/// @example void* v = VECTOR3();
void* VECTOR3(void);
/// A zeroed 16-byte colour block for programs that declare one. Never freed.
/// @return The block.
/// @example void* c = D3DCOLORVALUE();
void* D3DCOLORVALUE(void);
/* Four bytes red, green, blue, alpha; null when memory is exhausted. */
/// A 3D colour: four bytes red, green, blue, alpha (the values' low bytes), as `C3DScreen_Clear` and `C3DScreen_RenderText` take it. Never freed.
/// @param red red 0..255
/// @param green green 0..255
/// @param blue blue 0..255
/// @param alpha alpha 0..255
/// @return The colour's address.
/// @bad Null when memory is exhausted.
/// @example void* sky = RGBA(40, 60, 120, 255);
void* RGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);
/// Accepted and ignored.
/// @param material a material block, ignored
/// @return 0.
/// @example int32_t r = SetMaterial(&box, material);
int32_t SetMaterial(int32_t* mesh, const void* material);
/// Accepted and ignored.
/// @param transform a transform, ignored
/// @return 0.
/// @example int32_t r = CreateTransform(NULL);
int32_t CreateTransform(const void* transform);

/* 1 when window is a 3D screen's window value (the screen number with the
 * top bit set) and that screen's window was centred, else 0. */
/// Centres a 3D screen's window when `window` is a screen's window value (the second integer of the screen variable).
/// @param window a window value; a 3D screen's has the top bit set
/// @return 1 when a 3D screen's window was centred, else 0 (the value is an ordinary window handle).
/// @example int32_t centred = hvx3d_centerwindow(scr[1]);
int32_t hvx3d_centerwindow(int32_t window);

/* Screens and the frame cycle. */
/// Opens a 3D screen: a window of its own with an OpenGL context, lit by one fixed directional light, depth-tested. Stores the screen's number and its window value into the screen variable (two integers).
/// @param screen address of the program's screen variable (two int32)
/// @param x left edge on the screen in pixels
/// @param y top edge on the screen in pixels
/// @param width client width in pixels
/// @param height client height in pixels
/// @param ignored not read
/// @param title window title; null: "Halvex 3D"
/// @return 0; -1 when 127 screens exist or the window cannot be made (Linux: "hvx_3d_linux: XOpenDisplay failed" without a display).
/// @example int32_t scr[2];
/// C3DScreen_CreateWindowed(scr, 0, 0, 800, 600, 0, "Flyover");
int32_t C3DScreen_CreateWindowed(int32_t* screen, int32_t x, int32_t y, int32_t width,
                                 int32_t height, int32_t ignored, const char* title);
/// Same as `C3DScreen_CreateWindowed` at (0, 0) titled "Halvex 3D"; the display mode is not changed.
/// @param screen address of the program's screen variable (two int32)
/// @param width client width in pixels
/// @param height client height in pixels
/// @param depth colour depth, ignored
/// @param flags ignored
/// @return 0, or -1.
/// @example int32_t scr[2];
/// C3DScreen_CreateFullScreen(scr, 800, 600, 32, 0);
int32_t C3DScreen_CreateFullScreen(int32_t* screen, int32_t width, int32_t height, int32_t depth,
                                   int32_t flags);
/// Accepted and ignored.
/// @param screen address of the screen variable
/// @param callback ignored
/// @param user_data ignored
/// @return 0.
/// @example scr, NULL, NULL
int32_t C3DScreen_SetRestoreCallback(int32_t* screen, void* callback, void* user_data);
/// Starts a frame: clears colour and depth.
/// @param screen address of the screen variable
/// @param colour clear colour from `RGBA`
/// @return 0; -1 for an unknown screen or a null colour.
/// @example scr, sky
int32_t C3DScreen_Clear(int32_t* screen, const void* colour);
/// Sets the viewport and the camera's projection (60° vertical field of view, near 0.1, far the back plane) and view.
/// @param screen address of the screen variable
/// @param camera the camera: its variable's address or its number
/// @return 0; -1 when the screen or camera is unknown.
/// @example scr, &cam
int32_t C3DScreen_BeginScene(int32_t* screen, const void* camera);
/// Draws overlay text in the built-in 8 x 8 font (digits, a few letters, ":", ".", "+"; other characters as blanks) at pixels from the top-left corner.
/// @param screen address of the screen variable
/// @param x left edge in pixels
/// @param y top edge in pixels
/// @param text the text
/// @param colour text colour from `RGBA`; null: white
/// @return 0; -1 for an unknown screen or null text.
/// @differs Linux draws each font pixel 2 x 2 with an 18-pixel advance; Windows 1 x 1 with 9.
/// @example scr, 10, 10, "FPS 60", NULL
int32_t C3DScreen_RenderText(int32_t* screen, int32_t x, int32_t y, const char* text,
                             const void* colour);
/// Switches to pixel coordinates from the top-left corner, without depth test or lighting (for sprites).
/// @param screen address of the screen variable
/// @return 0; -1 for an unknown screen.
/// @example scr
int32_t C3DScreen_Begin2D(int32_t* screen);
/// Back to the 3D projection; depth test and lighting are on afterwards.
/// @param screen address of the screen variable
/// @return 0; -1 for an unknown screen.
/// @example scr
int32_t C3DScreen_End2D(int32_t* screen);
/* Presents the frame; the frame rate, 0 for a bad screen. */
/// Presents the frame and processes the screen window's events.
/// @param screen address of the screen variable
/// @return The frame rate; 60 for the first frame after a screen was made.
/// @bad 0 for an unknown screen.
/// @differs Linux holds the loop to about 62 frames a second by sleeping; Windows does not wait.
/// @example int32_t fps = C3DScreen_RenderScene(scr);
int32_t C3DScreen_RenderScene(int32_t* screen);

/* Cameras. */
/// Makes a camera at (0, 0, 0) looking along -z, back plane 500.
/// @param camera address of the program's camera variable
/// @param screen the screen: its variable's address or its number (any screen may use the camera)
/// @return 0; -1 when 127 cameras exist.
/// @example &cam, scr
int32_t C3DCamera_Create(int32_t* camera, const void* screen);
/// Puts the camera at (x, y, z).
/// @param x world x
/// @param y world y
/// @param z world z
/// @return 0; -1 for an unknown camera.
/// @example &cam, 0, 5, 20
int32_t C3DCamera_Position(int32_t* camera, int32_t x, int32_t y, int32_t z);
/// Points the camera along a direction; roll becomes 0.
/// @param dx direction x
/// @param dy direction y
/// @param dz direction z
/// @return 0; -1 for an unknown camera. A zero direction keeps yaw and pitch.
/// @example &cam, 0, 0, -1
int32_t C3DCamera_Orient(int32_t* camera, int32_t dx, int32_t dy, int32_t dz);
/// Points the camera from its position toward a point; roll becomes 0.
/// @param x target x
/// @param y target y
/// @param z target z
/// @return 0; -1 for an unknown camera. A target at the camera's position keeps yaw and pitch.
/// @example &cam, 0, 0, 0
int32_t C3DCamera_LookAt(int32_t* camera, int32_t x, int32_t y, int32_t z);
/// Sets the far clipping distance (1 or less: 500).
/// @param distance far plane distance in world units
/// @return 0; -1 for an unknown camera.
/// @example &cam, 1000
int32_t C3DCamera_SetBackPlane(int32_t* camera, int32_t distance);
/// Moves the camera in the horizontal plane relative to where it faces: `forward` along its heading, `sideways` across it (positive: left).
/// @param sideways distance across the heading
/// @param forward distance along the heading
/// @return 0; -1 for an unknown camera.
/// @example &cam, 0.0, 0.5
int32_t C3DCamera_Move(int32_t* camera, double sideways, double forward);
/// Adds to the camera's angles.
/// @param yaw turn about the vertical axis in radians
/// @param pitch turn up or down in radians
/// @param roll turn about the view axis in radians
/// @return 0; -1 for an unknown camera.
/// @example &cam, 0.05, 0.0, 0.0
int32_t C3DCamera_Rotate(int32_t* camera, double yaw, double pitch, double roll);
/* Three floats x, y, z below 2 GiB; null for a bad camera. */
/// The camera's position as three floats at an address below 4 GiB (so that it fits a 32-bit variable), refreshed by every move.
/// @return The address.
/// @bad Null for an unknown camera.
/// @example float* eye = C3DCamera_GetPosition(&cam);
float* C3DCamera_GetPosition(int32_t* camera);

/* Lights: the screens keep one fixed light; these store nothing. */
/// Makes a light object; scenes are lit by the screen's fixed light whatever lights exist.
/// @param screen the screen: its variable's address or its number
/// @param ignored1 not read
/// @param ignored2 not read
/// @return 0; -1 when 127 lights exist.
/// @example &lamp, scr, 0, 0
int32_t C3DLight_Create(int32_t* light, const void* screen, int32_t ignored1, int32_t ignored2);
/// Accepted; stores nothing.
/// @param x ignored
/// @param y ignored
/// @param z ignored
/// @return 0; -1 for an unknown light.
/// @example &lamp, 0, 10, 0
int32_t C3DLight_Position(int32_t* light, int32_t x, int32_t y, int32_t z);
/// Accepted; stores nothing.
/// @param attenuation ignored
/// @return 0; -1 for an unknown light.
/// @example &lamp, 0.5
int32_t C3DLight_SetAttenuation(int32_t* light, double attenuation);
/// Accepted; stores nothing.
/// @param colour ignored
/// @return 0; -1 for an unknown light.
/// @example &lamp, RGBA(255, 255, 255, 255)
int32_t C3DLight_SetSpecular(int32_t* light, const void* colour);
/// Accepted; stores nothing.
/// @param colour ignored
/// @return 0; -1 for an unknown light.
/// @example &lamp, RGBA(64, 64, 64, 255)
int32_t C3DLight_SetAmbient(int32_t* light, const void* colour);

/* Meshes: vertex and index buffers, primitives, transform and drawing. */
/// Makes a mesh with zeroed vertex and index buffers (at addresses below 4 GiB) for the program to fill through `C3DMesh_LockVertexBuffer` and `C3DMesh_LockIndexBuffer`. A mesh the variable still names is freed first. Vertex layout: position (3 floats), normal (3 floats), colour (uint32, red in the low byte), texture u, v; indices are uint16, three per triangle.
/// @param vertices number of vertices, 1 or more
/// @param indices number of indices, 1 or more
/// @param format vertex format flags: 0x200 stride 64, 0x100 48, 0x40 36, else 32 bytes
/// @return 0; -1 for counts of 0 or less, 127 meshes, or no low memory.
/// @example &tri, scr, 3, 3, 0
int32_t C3DMesh_CreateMesh(int32_t* mesh, const void* screen, int32_t vertices, int32_t indices,
                           int32_t format);
/// Same as `C3DMesh_CreateMesh`, with two more ignored arguments.
/// @param ignored1 not read
/// @param vertices number of vertices, 1 or more
/// @param indices number of indices, 1 or more
/// @param ignored2 not read
/// @param format vertex format flags, as for `C3DMesh_CreateMesh`
/// @return 0, or -1.
/// @example &tri, scr, 0, 3, 3, 0, 0
int32_t C3DMesh_CreateMeshEx(int32_t* mesh, const void* screen, int32_t ignored1,
                             int32_t vertices, int32_t indices, int32_t ignored2, int32_t format);
/// Same as `C3DMesh_CreateMesh` without a screen.
/// @param vertices number of vertices, 1 or more
/// @param indices number of indices, 1 or more
/// @param format vertex format flags
/// @return 0, or -1.
/// @example &tri, 6, 6, 0
int32_t ReallocateMesh(int32_t* mesh, int32_t vertices, int32_t indices, int32_t format);
/// Same as `ReallocateMesh`.
/// @param vertices number of vertices, 1 or more
/// @param indices number of indices, 1 or more
/// @param format vertex format flags
/// @return 0, or -1.
/// @example &tri, 6, 6, 0
int32_t C3DMesh_ReallocateMesh(int32_t* mesh, int32_t vertices, int32_t indices, int32_t format);
/// The mesh's number of vertices.
/// @return The buffer's count, else the geometry's.
/// @bad 0 for an unknown mesh.
/// @example int32_t n = C3DMesh_GetVertexCount(&box);
int32_t C3DMesh_GetVertexCount(int32_t* mesh);
/// The mesh's number of indices.
/// @return The buffer's count, else the geometry's.
/// @bad 0 for an unknown mesh.
/// @example int32_t n = C3DMesh_GetIndexCount(&box);
int32_t C3DMesh_GetIndexCount(int32_t* mesh);
/* The buffer's address as an integer, 0 when there is none. */
/// The address of the mesh's vertex buffer, for the program to write; call `C3DMesh_UnlockVertexBuffer` afterwards.
/// @return The address as an integer (below 4 GiB).
/// @bad 0 for an unknown mesh or one without buffers (primitives, loaded models).
/// @example float* v = (float*)(intptr_t)C3DMesh_LockVertexBuffer(&tri);
int32_t C3DMesh_LockVertexBuffer(int32_t* mesh);
/// The address of the mesh's index buffer (uint16 indices).
/// @return The address as an integer (below 4 GiB).
/// @bad 0 for an unknown mesh or one without buffers.
/// @example uint16_t* idx = (uint16_t*)(intptr_t)C3DMesh_LockIndexBuffer(&tri);
int32_t C3DMesh_LockIndexBuffer(int32_t* mesh);
/// Marks the vertex buffer changed: the next draw rebuilds the mesh from it, with vertex colours on.
/// @return 0, also for an unknown mesh.
/// @example &tri
int32_t C3DMesh_UnlockVertexBuffer(int32_t* mesh);
/// Marks the index buffer changed: the next draw rebuilds the mesh from it.
/// @return 0, also for an unknown mesh.
/// @example &tri
int32_t C3DMesh_UnlockIndexBuffer(int32_t* mesh);
/// Makes a box centred at the origin, seen from inside (normals point in), 54 vertices, lighting off, vertex colours on.
/// @param width address of the width (null: 2)
/// @param height address of the height (null: 2)
/// @param depth address of the depth (null: 2)
/// @return 0; -1 when 127 meshes exist or memory is short.
/// @example float w = 4, h = 2, d = 4;
/// C3DMesh_CreateBox(&box, scr, &w, &h, &d);
int32_t C3DMesh_CreateBox(int32_t* mesh, const void* screen, const float* width,
                          const float* height, const float* depth);
/// Makes a sphere centred at the origin, `segments` slices by `segments` / 2 stacks, in the default colour until `C3DMesh_UseVertexColor`.
/// @param segments slices around; below 3 counts as 3
/// @param radius radius in world units
/// @return 0; -1 when 127 meshes exist or no triangle could be made.
/// @example &ball, scr, 16, 1.5
int32_t C3DMesh_CreateSphere(int32_t* mesh, const void* screen, int32_t segments, double radius);
/// Moves the mesh to (x, y, z).
/// @param x world x
/// @param y world y
/// @param z world z
/// @return 0; -1 for an unknown mesh.
/// @example &box, 0, 1.5, -10
int32_t C3DMesh_Position(int32_t* mesh, int32_t x, double y, int32_t z);
/// Sets the mesh's rotation about X, then Y, then Z.
/// @param x radians about X
/// @param y radians about Y
/// @param z radians about Z
/// @return 0; -1 for an unknown mesh.
/// @example &box, 0.0, 0.8, 0.0
int32_t C3DMesh_Rotate(int32_t* mesh, double x, double y, double z);
/// Sets the mesh's scale (all three 0 means 1, 1, 1).
/// @param x scale along X
/// @param y scale along Y
/// @param z scale along Z
/// @return 0; -1 for an unknown mesh.
/// @example &box, 2.0, 1.0, 2.0
int32_t C3DMesh_Scale(int32_t* mesh, double x, double y, double z);
/// Lights the mesh with the screen's light, or draws it unlit.
/// @param enabled address of an int32 flag; null or 0: unlit
/// @return 0; -1 for an unknown mesh.
/// @example int32_t on = 1;
/// C3DMesh_EnableLighting(&box, &on);
int32_t C3DMesh_EnableLighting(int32_t* mesh, const int32_t* enabled);
/// Draws the mesh in its vertex colours (non-zero) or the default colour.
/// @return 0; -1 for an unknown mesh.
/// @example &ball, 1
int32_t C3DMesh_UseVertexColor(int32_t* mesh, int32_t enabled);
/// Makes the mesh's box take part (non-zero) in `C3DObject_SphereCollided`.
/// @return 0; -1 for an unknown mesh.
/// @example &box, 1
int32_t C3DMesh_InitCollision(int32_t* mesh, int32_t enabled);
/// Accepted; builds nothing.
/// @param ignored1 not read
/// @param ignored2 not read
/// @return 0; -1 for an unknown mesh.
/// @example &box, 0, 0
int32_t C3DMesh_BuildOctree(int32_t* mesh, int32_t ignored1, int32_t ignored2);
/// Adds a child mesh (up to 8), drawn after the mesh with its own transform.
/// @param child the child mesh: its variable's address or its number
/// @return 0 (also when already a child); -1 for an unknown mesh or child, or 8 children already.
/// @example &box, &ball
int32_t C3DMesh_AddChild(int32_t* mesh, const void* child);
/// Draws the mesh and its children on the mesh's screen (each triangle with its own face normal).
/// @return 0; -1 for an unknown mesh.
/// @example &box
int32_t C3DMesh_Draw(int32_t* mesh);
/// Frees the mesh and its children; the variable becomes 0 and the number is reused.
/// @param mesh address of the program's mesh variable
/// @return 0; -1 for an unknown mesh.
/// @example &box
int32_t C3DMesh_Free(int32_t* mesh);
/* A static three-float result. */
/// The vector divided by its length (a vector of length 1e-8 or less unchanged).
/// @param vector address of three floats
/// @return A static three-float result, overwritten by the next call; zeros for a null vector.
/// @example float v[3] = {3, 0, 4};
/// float* unit = Vec3Normalize(v);
float* Vec3Normalize(const float* vector);

/* Accepted and ignored: 0. */
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetCulling(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 1
int32_t C3DMesh_SetVisible(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box
int32_t C3DMesh_RecalcBoundingBox(int32_t* mesh);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetColorArg1(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetColorArg2(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetColorOperation(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetAlphaArg1(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetAlphaOperation(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_EnableAlpha(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetAlphaOp(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetAlphaSource(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetAlphaDest(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_SetAnimation(int32_t* mesh, int32_t value);
/// Accepted and ignored.
/// @return 0.
/// @example &box, 0
int32_t C3DMesh_UpdateAnimation(int32_t* mesh, int32_t value);
/// Accepted and ignored: meshes have no textures.
/// @param file a texture file, not read
/// @return 0.
/// @example &box, "wood.tga"
int32_t C3DMesh_LoadTexture(int32_t* mesh, const char* file);

#ifdef __cplusplus
}
#endif

#endif
