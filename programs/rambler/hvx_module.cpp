// RAMBLER: compiled module of the landscape walk, one translation unit
// calling the Halvex library. Arrow keys walk and turn over the hills
// around a tower; Escape ends the walk.
#include <halvex.h>

#include <math.h>
#include <stdint.h>

static int32_t scr[2];
static int32_t cam;
static int32_t land;
static int32_t tower;
static int32_t badge;
static int32_t world;
static int32_t run;
static int32_t fps;
static int32_t lifts;
static int32_t ex;
static int32_t ey;
static int32_t ez;
static float* eye;
static void* sky;
static void* ink;
static const char* media;

int setup();
int walk();
int keepabove();
int paint();
int __halvex_program_start();

int setup() {
  C3DScreen_CreateWindowed(scr, 60, 40, 800, 600, 0, "RAMBLER - written by the generator using hvxc");
  sky = RGBA(120, 170, 230, 255);
  ink = RGBA(255, 255, 255, 255);
  media = hvx_append(hvx_getstartpath(), "media/");
  C3DLandscape_Load(&land, scr, hvx_append(media, "heights.bmp"), 0,
                    hvx_append(media, "colours.bmp"), 8.0, 8.0, 60.0);
  C3DLandscape_InitCollision(&land, 1);
  C3DMesh_Load3DS(&tower, scr, "media\\tower.3ds", 0);
  C3DMesh_Position(&tower, 256, 15.0, 256);
  C3DObject_CreateScene(&world, scr);
  C3DObject_AddChild(&world, &land);
  C3DObject_AddChild(&world, &tower);
  C3DSprite_Load(&badge, scr, hvx_append(media, "badge.tga"), 64, 64, 1);
  C3DSprite_SetPosition(&badge, 16.0, 16.0);
  C3DCamera_Create(&cam, scr);
  C3DCamera_SetBackPlane(&cam, 1000);
  C3DCamera_Position(&cam, 256, 40, 336);
  C3DCamera_LookAt(&cam, 256, 30, 256);
  keepabove();
  return 0;
}

// The eye rides 6 to 7 units above the ground: lifted while the sphere
// round it reaches the terrain, lowered a unit when it is clear of it.
int keepabove() {
  eye = C3DCamera_GetPosition(&cam);
  ex = (int32_t)floor(eye[0] + 0.5);
  ey = (int32_t)floor(eye[1] + 0.5);
  ez = (int32_t)floor(eye[2] + 0.5);
  lifts = 0;
  while (C3DLandscape_SphereCollided(&land, eye, 6.0) != 0 && lifts < 200) {
    ey = ey + 1;
    C3DCamera_Position(&cam, ex, ey, ez);
    eye = C3DCamera_GetPosition(&cam);
    lifts = lifts + 1;
  }
  if (lifts == 0 && C3DLandscape_SphereCollided(&land, eye, 7.0) == 0 && ey > 6) {
    C3DCamera_Position(&cam, ex, ey - 1, ez);
  }
  return 0;
}

int walk() {
  if (GETKEYSTATE(27) != 0) {
    run = 0;
  }
  if (GETKEYSTATE(37) != 0) {
    C3DCamera_Rotate(&cam, 0.03, 0.0, 0.0);
  }
  if (GETKEYSTATE(39) != 0) {
    C3DCamera_Rotate(&cam, -0.03, 0.0, 0.0);
  }
  if (GETKEYSTATE(38) != 0) {
    C3DCamera_Move(&cam, 0.0, 2.0);
  }
  if (GETKEYSTATE(40) != 0) {
    C3DCamera_Move(&cam, 0.0, -2.0);
  }
  // The walk stays on the landscape.
  eye = C3DCamera_GetPosition(&cam);
  if (eye[0] < 8.0 || eye[0] > 496.0 || eye[2] < 8.0 || eye[2] > 496.0) {
    C3DCamera_Move(&cam, 0.0, -2.0);
  }
  keepabove();
  return 0;
}

int paint() {
  C3DScreen_Clear(scr, sky);
  C3DScreen_BeginScene(scr, &cam);
  C3DObject_Draw(&world);
  C3DScreen_Begin2D(scr);
  C3DSprite_Draw(&badge);
  C3DScreen_End2D(scr);
  C3DScreen_RenderText(scr, 96, 40, hvx_append("FPS ", hvx_str(fps, 0)), ink);
  fps = C3DScreen_RenderScene(scr);
  return 0;
}

int __halvex_program_start() {
  setup();
  run = 1;
  while (run != 0) {
    walk();
    paint();
  }
  return 0;
}

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  __halvex_program_start();
  return 0;
}
