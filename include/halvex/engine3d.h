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
int32_t C3DScreen(void);
int32_t C3DCamera(void);
int32_t C3DMesh(void);
int32_t C3DObject(void);
int32_t C3DLight(void);
int32_t C3DSprite(void);
int32_t C3DLandscape(void);

/* Zeroed blocks of 64, 24 and 16 bytes that no engine call reads. */
void* D3DMATERIAL(void);
void* VECTOR3(void);
void* D3DCOLORVALUE(void);
/* Four bytes red, green, blue, alpha; null when memory is exhausted. */
void* RGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);
int32_t SetMaterial(int32_t* mesh, const void* material);
int32_t CreateTransform(const void* transform);

/* 1 when window is a 3D screen's window value (the screen number with the
 * top bit set) and that screen's window was centred, else 0. */
int32_t hvx3d_centerwindow(int32_t window);

/* Screens and the frame cycle. */
int32_t C3DScreen_CreateWindowed(int32_t* screen, int32_t x, int32_t y, int32_t width,
                                 int32_t height, int32_t ignored, const char* title);
int32_t C3DScreen_CreateFullScreen(int32_t* screen, int32_t width, int32_t height, int32_t depth,
                                   int32_t flags);
int32_t C3DScreen_SetRestoreCallback(int32_t* screen, void* callback, void* user_data);
int32_t C3DScreen_Clear(int32_t* screen, const void* colour);
int32_t C3DScreen_BeginScene(int32_t* screen, const void* camera);
int32_t C3DScreen_RenderText(int32_t* screen, int32_t x, int32_t y, const char* text,
                             const void* colour);
int32_t C3DScreen_Begin2D(int32_t* screen);
int32_t C3DScreen_End2D(int32_t* screen);
/* Presents the frame; the frame rate, 0 for a bad screen. */
int32_t C3DScreen_RenderScene(int32_t* screen);

/* Cameras. */
int32_t C3DCamera_Create(int32_t* camera, const void* screen);
int32_t C3DCamera_Position(int32_t* camera, int32_t x, int32_t y, int32_t z);
int32_t C3DCamera_Orient(int32_t* camera, int32_t dx, int32_t dy, int32_t dz);
int32_t C3DCamera_LookAt(int32_t* camera, int32_t x, int32_t y, int32_t z);
int32_t C3DCamera_SetBackPlane(int32_t* camera, int32_t distance);
int32_t C3DCamera_Move(int32_t* camera, double sideways, double forward);
int32_t C3DCamera_Rotate(int32_t* camera, double yaw, double pitch, double roll);
/* Three floats x, y, z below 2 GiB; null for a bad camera. */
float* C3DCamera_GetPosition(int32_t* camera);

/* Lights: the screens keep one fixed light; these store nothing. */
int32_t C3DLight_Create(int32_t* light, const void* screen, int32_t ignored1, int32_t ignored2);
int32_t C3DLight_Position(int32_t* light, int32_t x, int32_t y, int32_t z);
int32_t C3DLight_SetAttenuation(int32_t* light, double attenuation);
int32_t C3DLight_SetSpecular(int32_t* light, const void* colour);
int32_t C3DLight_SetAmbient(int32_t* light, const void* colour);

/* Meshes: vertex and index buffers, primitives, transform and drawing. */
int32_t C3DMesh_CreateMesh(int32_t* mesh, const void* screen, int32_t vertices, int32_t indices,
                           int32_t format);
int32_t C3DMesh_CreateMeshEx(int32_t* mesh, const void* screen, int32_t ignored1,
                             int32_t vertices, int32_t indices, int32_t ignored2, int32_t format);
int32_t ReallocateMesh(int32_t* mesh, int32_t vertices, int32_t indices, int32_t format);
int32_t C3DMesh_ReallocateMesh(int32_t* mesh, int32_t vertices, int32_t indices, int32_t format);
int32_t C3DMesh_GetVertexCount(int32_t* mesh);
int32_t C3DMesh_GetIndexCount(int32_t* mesh);
/* The buffer's address as an integer, 0 when there is none. */
int32_t C3DMesh_LockVertexBuffer(int32_t* mesh);
int32_t C3DMesh_LockIndexBuffer(int32_t* mesh);
int32_t C3DMesh_UnlockVertexBuffer(int32_t* mesh);
int32_t C3DMesh_UnlockIndexBuffer(int32_t* mesh);
int32_t C3DMesh_CreateBox(int32_t* mesh, const void* screen, const float* width,
                          const float* height, const float* depth);
int32_t C3DMesh_CreateSphere(int32_t* mesh, const void* screen, int32_t segments, double radius);
int32_t C3DMesh_Position(int32_t* mesh, int32_t x, double y, int32_t z);
int32_t C3DMesh_Rotate(int32_t* mesh, double x, double y, double z);
int32_t C3DMesh_Scale(int32_t* mesh, double x, double y, double z);
int32_t C3DMesh_EnableLighting(int32_t* mesh, const int32_t* enabled);
int32_t C3DMesh_UseVertexColor(int32_t* mesh, int32_t enabled);
int32_t C3DMesh_InitCollision(int32_t* mesh, int32_t enabled);
int32_t C3DMesh_BuildOctree(int32_t* mesh, int32_t ignored1, int32_t ignored2);
int32_t C3DMesh_AddChild(int32_t* mesh, const void* child);
int32_t C3DMesh_Draw(int32_t* mesh);
int32_t C3DMesh_Free(int32_t* mesh);
/* A static three-float result. */
float* Vec3Normalize(const float* vector);

/* Accepted and ignored: 0. */
int32_t C3DMesh_SetCulling(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetVisible(int32_t* mesh, int32_t value);
int32_t C3DMesh_RecalcBoundingBox(int32_t* mesh);
int32_t C3DMesh_SetColorArg1(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetColorArg2(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetColorOperation(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetAlphaArg1(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetAlphaOperation(int32_t* mesh, int32_t value);
int32_t C3DMesh_EnableAlpha(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetAlphaOp(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetAlphaSource(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetAlphaDest(int32_t* mesh, int32_t value);
int32_t C3DMesh_SetAnimation(int32_t* mesh, int32_t value);
int32_t C3DMesh_UpdateAnimation(int32_t* mesh, int32_t value);
int32_t C3DMesh_LoadTexture(int32_t* mesh, const char* file);

#ifdef __cplusplus
}
#endif

#endif
