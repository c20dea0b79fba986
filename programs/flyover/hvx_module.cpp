// FLYOVER: compiled module of the 3D sample, one translation unit calling
// the Halvex library. Arrows steer, Page Up and Page Down climb, Escape ends.
#include <halvex.h>

#include <stdint.h>

// Builds a fixed 3D scene once, then repeats steer and paint until Escape clears run. steer keeps
// the viewer's position and heading in px, py, pz and yaw and passes each change on to the camera,
// so the two must be updated together. paint draws the whole scene and stores the frame rate it
// gets back, which the next frame shows as text.
static int32_t scr[2];
static int32_t cam;
static int32_t ground;
static int32_t tower[16];
static int32_t ball[8];
static int32_t run;
static int32_t fps;
static int32_t one;
static double px;
static double py;
static double pz;
static double yaw;
static double speed;
static float gw;
static float gh;
static float gd;
static float bw;
static float bh;
static float bd;
static void* sky;
static void* ink;

int build();
int steer();
int paint();
int __halvex_program_start();

int build() {
  int32_t i;
  one = 1;
  sky = RGBA(90, 130, 190, 255);
  ink = RGBA(255, 255, 255, 255);
  C3DCamera_Create(&cam, scr);
  C3DCamera_SetBackPlane(&cam, 3000);
  gw = 1600;
  gh = 2;
  gd = 1600;
  C3DMesh_CreateBox(&ground, scr, &gw, &gh, &gd);
  // Lowered by half its height of 2, which puts the top of the ground at 0.
  C3DMesh_Position(&ground, 0, -1, 0);
  for (i = 0; i <= 15; i += 1) {
    bw = 40;
    // Heights cycle through 40, 70, 100 and 130. Tower 6 is 100 high and stands at 80, 50, -80;
    // using bh / 2 rests its base on the ground.
    bh = 40 + (i % 4) * 30;
    bd = 40;
    C3DMesh_CreateBox(&tower[i], scr, &bw, &bh, &bd);
    C3DMesh_EnableLighting(&tower[i], &one);
    C3DMesh_Position(&tower[i], (i % 4) * 160 - 240, bh / 2, (i / 4) * 160 - 240);
  }
  for (i = 0; i <= 7; i += 1) {
    C3DMesh_CreateSphere(&ball[i], scr, 16, 25);
    C3DMesh_EnableLighting(&ball[i], &one);
    C3DMesh_UseVertexColor(&ball[i], i % 2);
    C3DMesh_Position(&ball[i], (i % 4) * 160 - 160, 90 + (i % 3) * 20, (i / 4) * 320 - 160);
  }
  // Boxes take their colours from their buffers at the first draw; after
  // it they show the plain colour.
  paint();
  C3DMesh_UseVertexColor(&ground, 0);
  for (i = 0; i <= 15; i += 1) {
    C3DMesh_UseVertexColor(&tower[i], i % 3);
  }
  // These must equal the camera position set below, because steer moves on from them.
  px = 0;
  py = 120;
  pz = 520;
  yaw = 0;
  C3DCamera_Position(&cam, 0, 120, 520);
  C3DCamera_Orient(&cam, 0, 0, -1);
  C3DCamera_Rotate(&cam, 0, 0.3, 0);
  return 0;
}

int steer() {
  if (GETKEYSTATE(27) == 1) {
    run = 0;
  }
  if (GETKEYSTATE(37) == 1) {
    yaw = yaw + 0.03;
    C3DCamera_Rotate(&cam, 0.03, 0, 0);
  }
  if (GETKEYSTATE(39) == 1) {
    yaw = yaw - 0.03;
    C3DCamera_Rotate(&cam, -0.03, 0, 0);
  }
  // Starts from 0 each frame, so motion stops when the key is released. With both keys down, the
  // backward one wins.
  speed = 0;
  if (GETKEYSTATE(38) == 1) {
    speed = 4;
  }
  if (GETKEYSTATE(40) == 1) {
    speed = -4;
  }
  if (GETKEYSTATE(33) == 1) {
    py = py + 3;
  }
  if (GETKEYSTATE(34) == 1) {
    py = py - 3;
  }
  if (py < 20) {
    py = 20;
  }
  if (py > 600) {
    py = 600;
  }
  // Yaw 0 faces negative z, so one forward frame at speed 4 takes pz from 520 to 516.
  px = px - hvx_sin(yaw) * speed;
  pz = pz - hvx_cos(yaw) * speed;
  // Only the passed values are truncated; px and pz keep their fractions, so small sideways steps
  // add up over several frames.
  C3DCamera_Position(&cam, (int32_t)px, (int32_t)py, (int32_t)pz);
  return 0;
}

int paint() {
  int32_t i;
  C3DScreen_Clear(scr, sky);
  C3DScreen_BeginScene(scr, &cam);
  C3DMesh_Draw(&ground);
  for (i = 0; i <= 15; i += 1) {
    C3DMesh_Draw(&tower[i]);
  }
  for (i = 0; i <= 7; i += 1) {
    C3DMesh_Draw(&ball[i]);
  }
  C3DScreen_RenderText(scr, 10, 10, hvx_append("FPS ", hvx_ltrim(hvx_str(fps, 0))), ink);
  fps = C3DScreen_RenderScene(scr);
  return 0;
}

int __halvex_program_start() {
  if (C3DScreen_CreateWindowed(scr, 80, 60, 640, 480, 0, "FLYOVER") != 0) {
    return 1;
  }
  build();
  // Replaces the figure from build's own paint and is what the loop's first frame shows.
  fps = 60;
  run = 1;
  while (run != 0) {
    steer();
    paint();
  }
  return 0;
}

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  return __halvex_program_start();
}
