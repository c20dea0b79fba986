// KORVALIX: compiled module of the shooter, one translation unit calling the
// Halvex library.
#include <halvex.h>

#include <stdint.h>

static int32_t w;
static int32_t run;
static int32_t px;
static int32_t py;
static int32_t score;
static int32_t lives;
static int32_t cool;
static int32_t paused;
static int32_t prevp;
static int32_t over;
// fx and fy are the top left corner of the formation; alien i stands 48 * (i % 8) right and 36 *
// (i / 8) below it, so alien 10 is at fx + 96, fy + 36.
static int32_t fx;
static int32_t fy;
static int32_t dir;
static int32_t tick;
// Index of the diving alien, or -1 for none; dy is how far it has dropped below its place in the
// formation.
static int32_t dive;
static int32_t dy;
static int32_t alive[32];
static int32_t bon[4];
static int32_t bx[4];
static int32_t by[4];
static int32_t hitl;
static int32_t hitr;
static int32_t alienr;
static int32_t bright;
static int32_t bbot;
static int32_t aright;
static int32_t abot;
static int32_t n;

int reset();
int frame();
int fire();
int pickdive();
int nextwave();
int paint();
int __halvex_main_handler();
int __halvex_program_start();

int reset() {
  int32_t i, s;
  px = 210;
  py = 580;
  score = 0;
  lives = 3;
  cool = 0;
  paused = 0;
  over = 0;
  dir = 1;
  fx = 36;
  fy = 70;
  tick = 0;
  dive = -1;
  dy = 0;
  for (i = 0; i <= 31; i += 1) {
    alive[i] = 1;
  }
  for (s = 0; s <= 3; s += 1) {
    bon[s] = 0;
    bx[s] = 0;
    by[s] = 0;
  }
  return 0;
}

int nextwave() {
  int32_t i;
  fy = 70;
  fx = 36;
  dir = 1;
  dive = -1;
  dy = 0;
  score = score + 500;
  for (i = 0; i <= 31; i += 1) {
    alive[i] = 1;
  }
  return 0;
}

int fire() {
  int32_t s;
  s = 0;
  // Later tests override earlier ones, so the slot follows the highest active shot among 0 to 2.
  // With shots 0 and 1 in flight slot 2 is used; when slot 3 is wanted but busy, nothing is fired.
  if (bon[0] == 1) {
    s = 1;
  }
  if (bon[1] == 1) {
    s = 2;
  }
  if (bon[2] == 1) {
    s = 3;
  }
  if (bon[s] == 0) {
    bon[s] = 1;
    bx[s] = px + 16;
    by[s] = py - 4;
    cool = 8;
  }
  return 0;
}

int pickdive() {
  int32_t i;
  // The loop runs on to the end, so the highest live index wins and the lowest row on screen dives
  // first.
  for (i = 0; i <= 31; i += 1) {
    if (alive[i] == 1) {
      dive = i;
    }
  }
  dy = 0;
  return 0;
}

int frame() {
  int32_t i, s, ax, ay, left;
  if (GETKEYSTATE(27)) {
    run = 0;
  }
  if (over == 1) {
    paint();
    if (GETKEYSTATE(32)) {
      reset();
    }
    return 0;
  }
  if (GETKEYSTATE(80)) {
    // Only the change from released to pressed toggles the pause, so holding P does not flicker
    // it; this stands before the pause return so that P can resume.
    if (prevp == 0) {
      paused = 1 - paused;
    }
    prevp = 1;
  } else {
    prevp = 0;
  }
  if (paused == 1) {
    paint();
    return 0;
  }
  if (GETKEYSTATE(37) || GETKEYSTATE(65)) {
    px = px - 7;
  }
  if (GETKEYSTATE(39) || GETKEYSTATE(68)) {
    px = px + 7;
  }
  if (px < 8) {
    px = 8;
  }
  if (px > 420) {
    px = 420;
  }
  // Counting down before the test lets a held space bar fire at most every 8th frame, as fire sets
  // cool to 8.
  if (cool > 0) {
    cool = cool - 1;
  }
  if (GETKEYSTATE(32) && cool == 0) {
    fire();
  }
  for (s = 0; s <= 3; s += 1) {
    if (bon[s] == 1) {
      by[s] = by[s] - 12;
      if (by[s] < 24) {
        bon[s] = 0;
      }
    }
  }
  tick = tick + 1;
  if (tick % 6 == 0) {
    fx = fx + 10 * dir;
    // Steps of 10 clear the limit after a turn: at 6 it turns, and the next step reaches 16, so
    // the formation drops once per turn.
    if (fx < 12) {
      dir = 1;
      fy = fy + 10;
    }
    if (fx >= 151) {
      dir = -1;
      fy = fy + 10;
    }
  }
  if (fy > 220) {
    fy = 220;
  }
  if (dive < 0 && tick % 80 == 0) {
    pickdive();
  }
  if (dive >= 0) {
    dy = dy + 5;
    ax = fx + 48 * (dive % 8);
    ay = fy + 36 * (dive / 8) + dy;
    // The alien has reached the ship's level. With px 210 the zone is 202 to 246, so ax from 175
    // to 245 costs a life. Either way alive stays 1, and clearing dive and dy returns the alien to
    // the formation.
    if (ay > 560) {
      alienr = ax + 28;
      hitl = px - 8;
      hitr = px + 36;
      if (alienr > hitl && ax < hitr) {
        lives = lives - 1;
      }
      dive = -1;
      dy = 0;
      if (lives <= 0) {
        over = 1;
      }
    }
  }
  for (i = 0; i <= 31; i += 1) {
    if (alive[i] == 1) {
      ax = fx + 48 * (i % 8);
      ay = fy + 36 * (i / 8);
      if (i == dive) {
        ay = ay + dy;
      }
      aright = ax + 28;
      abot = ay + 16;
      for (s = 0; s <= 3; s += 1) {
        if (bon[s] == 1) {
          bright = bx[s] + 4;
          bbot = by[s] + 12;
          // Strict comparisons mean boxes that only share an edge miss: an alien at 100 ends at
          // 128, and a shot at 128 passes.
          if (ax < bright && bx[s] < aright && ay < bbot && by[s] < abot) {
            alive[i] = 0;
            bon[s] = 0;
            score = score + 100;
            // Frees the dive so that another alien can be picked; pickdive resets dy.
            if (i == dive) {
              dive = -1;
            }
          }
        }
      }
    }
  }
  left = 0;
  for (i = 0; i <= 31; i += 1) {
    if (alive[i] == 1) {
      left = left + 1;
    }
  }
  if (left == 0) {
    nextwave();
  }
  paint();
  return 0;
}

int paint() {
  int32_t i, s, k, ax, ay;
  hvx_rect(w, 0, 0, 480, 680, RGB(8, 10, 22), RGB(8, 10, 22));
  for (i = 0; i <= 31; i += 1) {
    if (alive[i] == 1) {
      ax = fx + 48 * (i % 8);
      ay = fy + 36 * (i / 8);
      if (i == dive) {
        ay = ay + dy;
      }
      if (i / 8 == 0) {
        hvx_rect(w, ax, ay, 28, 16, RGB(120, 220, 255), RGB(40, 140, 200));
      }
      if (i / 8 == 1) {
        hvx_rect(w, ax, ay, 28, 16, RGB(140, 255, 160), RGB(30, 160, 70));
      }
      if (i / 8 == 2) {
        hvx_rect(w, ax, ay, 28, 16, RGB(255, 220, 80), RGB(180, 120, 20));
      }
      if (i / 8 == 3) {
        hvx_rect(w, ax, ay, 28, 16, RGB(255, 120, 120), RGB(170, 30, 40));
      }
    }
  }
  hvx_rect(w, px, py, 36, 14, RGB(230, 240, 255), RGB(200, 210, 240));
  for (s = 0; s <= 3; s += 1) {
    if (bon[s] == 1) {
      hvx_rect(w, bx[s], by[s], 4, 12, RGB(255, 240, 80), RGB(255, 220, 40));
    }
  }
  SETFONT(w, "sans", 16, 700, 0, 0);
  FRONTPEN(w, RGB(220, 230, 245));
  MOVE(w, 16, 8);
  hvx_print_to_window(w, "KORVALIX");
  MOVE(w, 16, 640);
  hvx_print_to_window(w, "Written by the generator using hvxc");
  MOVE(w, 300, 8);
  hvx_print_to_window(w, "SHIPS");
  // One bar per 100 points, capped at 16: 700 points give 7 bars, and the 16th ends at x 284, left
  // of the SHIPS text at 300.
  n = score / 100;
  if (n > 16) {
    n = 16;
  }
  for (k = 1; k <= n; k += 1) {
    hvx_rect(w, 150 + 8 * k, 12, 6, 8, RGB(255, 220, 80), RGB(255, 220, 80));
  }
  if (lives >= 1) {
    hvx_rect(w, 390, 10, 16, 10, RGB(230, 240, 255), RGB(200, 210, 240));
  }
  if (lives >= 2) {
    hvx_rect(w, 412, 10, 16, 10, RGB(230, 240, 255), RGB(200, 210, 240));
  }
  if (lives >= 3) {
    hvx_rect(w, 434, 10, 16, 10, RGB(230, 240, 255), RGB(200, 210, 240));
  }
  if (paused == 1) {
    MOVE(w, 180, 300);
    hvx_print_to_window(w, "PAUSE");
  }
  if (over == 1) {
    MOVE(w, 150, 280);
    hvx_print_to_window(w, "GAME OVER");
    MOVE(w, 120, 310);
    hvx_print_to_window(w, "SPACE TO PLAY AGAIN");
  }
  return 0;
}

int __halvex_main_handler() {
  if (hvx_get_message() == 16) {
    STOPTIMER(w, 0);
    run = 0;
  }
  if (hvx_get_message() == 275) {
    frame();
  }
  return 0;
}

int __halvex_program_start() {
  hvx_set_openwindow_assign_ptr(&w);
  w = hvx_openwindow(80, 40, 480, 680, 0xC00000, 0,
                     "KORVALIX - written by the generator using hvxc", __halvex_main_handler);
  // Timer messages run frame, so the game state must be set before the timer starts.
  reset();
  STARTTIMER(w, 40, 0);
  run = 1;
  while (run != 0) {
    hvx_message_loop();
  }
  hvx_closewindow(w);
  return 0;
}

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  __halvex_program_start();
  return 0;
}
