// ORCHARD: compiled module of the fruit-catching game, one translation unit
// calling the Halvex library.
#include <halvex.h>

#include <stdint.h>

#ifdef _WIN32
/* The system's own Sleep, as <windows.h> declares it. */
extern "C" __declspec(dllimport) void __stdcall Sleep(unsigned long ms);
#endif

static int32_t run;
static int32_t over;
static int32_t score;
static int32_t fps;
static int32_t last;
static int32_t now;
static int32_t dt;
static int32_t walkms;
static int32_t step;
static int32_t walking;
static int32_t seed;
static double px;
static double fx;
static double fy;
static double hx;
static double hy;
static double speed;
static hvx_sprite* player[4];
static hvx_sprite* apple;
static hvx_sprite* wasp;
static const char* dir;
static const char* text;

int nextrand();
int dropfruit();
int drophazard();
int reset();
int move();
int paint();
int __halvex_program_start();

// A fixed sequence, so that every run plays the same. The step is worked
// in unsigned arithmetic, which wraps where a signed product would overflow;
// the low 31 bits are the same either way.
int nextrand() {
  seed = static_cast<int32_t>((static_cast<uint32_t>(seed) * 1103515245u + 12345u) & 0x7FFFFFFFu);
  return (seed / 65536) % 1000;
}

int dropfruit() {
  // Whole-number scaling puts the fruit at 40 to 599: a draw of 500 gives 40 + 280 = 320, and 999
  // gives 40 + 559.
  fx = 40 + nextrand() * 560 / 1000;
  fy = -24;
  return 0;
}

int drophazard() {
  hx = 40 + nextrand() * 560 / 1000;
  // The second draw delays the wasp, which starts 200 to 449 pixels above the top edge.
  hy = -200 - nextrand() / 4;
  return 0;
}

int reset() {
  // Seeding again before the two drops makes a new round draw the same numbers as the first.
  seed = 20240611;
  score = 0;
  over = 0;
  px = 304;
  speed = 0.12;
  step = 0;
  walkms = 0;
  dropfruit();
  drophazard();
  return 0;
}

int move() {
  walking = 0;
  if (GETKEYSTATE(37) == 1) {
    // Speeds are pixels per millisecond, so the distance follows dt: 16 ms move the player 4
    // pixels.
    px = px - 0.25 * dt;
    walking = 1;
  }
  if (GETKEYSTATE(39) == 1) {
    px = px + 0.25 * dt;
    walking = 1;
  }
  if (px < 0) {
    px = 0;
  }
  if (px > 608) {
    px = 608;
  }
  if (walking == 1) {
    walkms = walkms + dt;
    if (walkms >= 100) {
      // The rest is carried over: 95 + 16 = 111 leaves 11 towards the next picture. One
      // subtraction is enough because the main loop caps dt at 50.
      walkms = walkms - 100;
      step = (step + 1) % 4;
    }
  }
  fy = fy + speed * dt;
  hy = hy + (speed + 0.05) * dt;
  if (SpriteCollidedEx(player[step], (float)px, 392, 0, apple, (float)fx, (float)fy) == 1) {
    score = score + 10;
    // A catch speeds up both the fruit and the wasp, whose own speed is this plus 0.05.
    speed = speed + 0.005;
    dropfruit();
  }
  if (fy > 480) {
    dropfruit();
  }
  if (hy > 480) {
    drophazard();
  }
  if (SpriteCollidedEx(player[step], (float)px, 392, 0, wasp, (float)hx, (float)hy) == 1) {
    over = 1;
  }
  return 0;
}

int paint() {
  int32_t t;
  FILLSCREEN(PALETTEINDEX(255));
  DrawRect(0, 440, 640, 40, RGB(40, 120, 40));
  for (t = 0; t <= 3; t += 1) {
    DrawRect(60 + t * 160, 300, 16, 140, RGB(110, 70, 30));
    CIRCLE(0, 68 + t * 160, 280, 44, RGB(30, 140, 50), RGB(20, 100, 30));
  }
  DrawSpriteXY(apple, (int32_t)fx, (int32_t)fy);
  DrawSpriteXY(wasp, (int32_t)hx, (int32_t)hy);
  DrawSpriteXY(player[step], (int32_t)px, 392);
  text = hvx_append("SCORE ", hvx_str(score, 0));
  text = hvx_append(text, "   FPS ");
  text = hvx_append(text, hvx_str(fps, 0));
  if (over == 1) {
    text = hvx_append(text, "   GAME OVER - SPACE PLAYS AGAIN");
  }
  WriteText(10, 4, text);
  return 0;
}

int __halvex_program_start() {
  CREATESCREEN(640, 480, 32, 0);
  SETPALETTECOLOR(255, RGB(0, 0, 255));
  dir = hvx_getstartpath();
  player[0] = SpriteMaskColor(LoadSprite(hvx_append(dir, "orchard_player0.bmp"), 0, 0, 1), RGB(255, 0, 255));
  player[1] = SpriteMaskColor(LoadSprite(hvx_append(dir, "orchard_player1.bmp"), 0, 0, 1), RGB(255, 0, 255));
  player[2] = SpriteMaskColor(LoadSprite(hvx_append(dir, "orchard_player2.bmp"), 0, 0, 1), RGB(255, 0, 255));
  player[3] = SpriteMaskColor(LoadSprite(hvx_append(dir, "orchard_player3.bmp"), 0, 0, 1), RGB(255, 0, 255));
  apple = SpriteMaskColor(LoadSprite(hvx_append(dir, "orchard_apple.bmp"), 0, 0, 1), RGB(255, 0, 255));
  wasp = SpriteMaskColor(LoadSprite(hvx_append(dir, "orchard_wasp.bmp"), 0, 0, 1), RGB(255, 0, 255));
  reset();
  FADEPALETTE(0, 0);
  paint();
  FADEPALETTE(RGB(70, 130, 200), 10);
  // Taken after loading and the opening fade, so that neither counts in the first dt.
  last = MILLISECS();
  run = 1;
  while (run == 1) {
    now = MILLISECS();
    dt = now - last;
    last = now;
    // After a stall, such as a fade, the game advances by at most 50 ms, or 12.5 pixels of
    // walking, instead of jumping.
    if (dt > 50) {
      dt = 50;
    }
    if (GETKEYSTATE(27) == 1) {
      run = 0;
    }
    if (over == 0) {
      move();
      if (over == 1) {
        // move has just ended the game; painting now draws the final positions and the GAME OVER
        // text before the fade.
        paint();
        FADEPALETTE(RGB(120, 30, 30), 8);
      }
    } else {
      if (GETKEYSTATE(32) == 1) {
        reset();
        FADEPALETTE(RGB(70, 130, 200), 8);
      }
    }
    paint();
    fps = FLIP(0);
    Sleep(16);
  }
  FreeSprite(apple);
  FreeSprite(wasp);
  // step serves as a plain counter now that nothing paints any more; it ends at 4, which is no
  // index of player.
  for (step = 0; step <= 3; step += 1) {
    FreeSprite(player[step]);
  }
  CLOSESCREEN();
  return 0;
}

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  __halvex_program_start();
  return 0;
}
