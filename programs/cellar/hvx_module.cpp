// CELLAR: compiled module of the console game, one translation unit calling
// the Halvex library. Collect the six gems before the two bats get you.
#include <halvex.h>

#include <stdint.h>

// Runs a turn-based chase on the console: the main loop polls for a key, readkey turns it into dx
// and dy, and step moves the player, takes gems, tests for bats, moves the bats, tests again and
// repaints. cx and cy act as a shared cell argument: place leaves its result there, while drawcell
// and markcell read them, so callers set or save them around such calls. Loops that call place or
// drawcell count in k, r or cx because both functions overwrite i. Clearing run ends the game.
static int32_t run;
static int32_t px;
static int32_t py;
static int32_t ox;
static int32_t oy;
static int32_t gems;
static int32_t moves;
static int32_t lives;
static int32_t esc;
static int32_t dx;
static int32_t dy;
static int32_t gx[6];
static int32_t gy[6];
static int32_t gon[6];
static int32_t bx[2];
static int32_t by[2];
// Indexed by room row, 1 to 13. 0 means nothing to repaint, which works because columns start at
// 1.
static int32_t dirty[16];
static int32_t cx;
static int32_t cy;
static int32_t i;
static int32_t k;
static const char* key;
static const char* name;

int setup();
int place();
int drawroom();
int drawcell();
int drawstatus();
int markcell();
int redraw();
int readkey();
int step();
int batsmove();
int hitcheck();
int __halvex_program_start();

// Draws random cells until one holds no player, live gem or bat, and leaves it in cx, cy.
int place() {
  int32_t ok;
  ok = 0;
  while (ok == 0) {
    cx = RAND(1, 38);
    cy = RAND(1, 13);
    ok = 1;
    if (cx == px && cy == py) ok = 0;
    for (i = 0; i <= 5; i += 1) {
      if (gon[i] != 0 && gx[i] == cx && gy[i] == cy) ok = 0;
    }
    for (i = 0; i <= 1; i += 1) {
      if (bx[i] == cx && by[i] == cy) ok = 0;
    }
  }
  return 0;
}

int setup() {
  px = 19;
  py = 7;
  gems = 0;
  moves = 0;
  lives = 3;
  esc = 0;
  // Row and column 0 lie outside the room, so the unplaced bats can't block a cell while the gems
  // are laid.
  for (k = 0; k <= 1; k += 1) {
    bx[k] = 0;
    by[k] = 0;
  }
  for (k = 0; k <= 5; k += 1) {
    gon[k] = 0;
  }
  for (k = 0; k <= 5; k += 1) {
    place();
    gx[k] = cx;
    gy[k] = cy;
    gon[k] = 1;
  }
  // Bats start in the far corners' halves, away from the player.
  for (k = 0; k <= 1; k += 1) {
    // The zero row forces at least one call to place. Columns 13 to 26 are drawn again, which
    // leaves 1 to 12 or 27 to 38.
    cy = 0;
    while (cy == 0 || (cx > 12 && cx < 27)) {
      place();
    }
    bx[k] = cx;
    by[k] = cy;
  }
  return 0;
}

// The cell at cx, cy: the player, a bat, a gem or the floor.
int drawcell() {
  int32_t shown;
  // The title, top wall and left wall come first, so cell 1, 1 lands on screen row 3, column 2.
  LOCATE(cy + 2, cx + 1);
  shown = 0;
  if (cx == px && cy == py) {
    COLOR(2, 0);
    hvx_print_str("@");
    shown = 1;
  }
  for (i = 0; i <= 1; i += 1) {
    if (shown == 0 && bx[i] == cx && by[i] == cy) {
      COLOR(1, 0);
      hvx_print_str("B");
      shown = 1;
    }
  }
  // A gem under a bat is not drawn, but it stays in play and shows again when the bat moves off.
  for (i = 0; i <= 5; i += 1) {
    if (shown == 0 && gon[i] != 0 && gx[i] == cx && gy[i] == cy) {
      COLOR(3, 0);
      hvx_print_str("*");
      shown = 1;
    }
  }
  if (shown == 0) {
    COLOR(7, 0);
    hvx_print_str(" ");
  }
  return 0;
}

int drawroom() {
  int32_t r;
  LOCATE(1, 1);
  COLOR(7, 0);
  hvx_print_str("CELLAR");
  COLOR(6, 0);
  LOCATE(2, 1);
  hvx_print_str("\xC9");
  for (r = 1; r <= 38; r += 1) {
    hvx_print_str("\xCD");
  }
  hvx_print_str("\xBB");
  for (r = 1; r <= 13; r += 1) {
    LOCATE(r + 2, 1);
    COLOR(6, 0);
    hvx_print_str("\xBA");
    for (cx = 1; cx <= 38; cx += 1) {
      cy = r;
      drawcell();
    }
    COLOR(6, 0);
    hvx_print_str("\xBA");
  }
  LOCATE(16, 1);
  hvx_print_str("\xC8");
  for (r = 1; r <= 38; r += 1) {
    hvx_print_str("\xCD");
  }
  hvx_print_str("\xBC");
  drawstatus();
  return 0;
}

int drawstatus() {
  LOCATE(17, 1);
  COLOR(7, 0);
  hvx_print_str("GEMS ");
  hvx_print_int(gems);
  hvx_print_str("  MOVES ");
  hvx_print_int(moves);
  hvx_print_str("  LIVES ");
  hvx_print_int(lives);
  return 0;
}

// Notes the leftmost changed column of a row: a PRINT item clears the rest
// of its line, so a row is redrawn from there to its right wall.
int markcell() {
  if (dirty[cy] == 0 || cx < dirty[cy]) dirty[cy] = cx;
  return 0;
}

int redraw() {
  int32_t r;
  int32_t from;
  for (r = 1; r <= 13; r += 1) {
    if (dirty[r] != 0) {
      from = dirty[r];
      dirty[r] = 0;
      for (cx = from; cx <= 38; cx += 1) {
        cy = r;
        drawcell();
      }
      COLOR(6, 0);
      hvx_print_str("\xBA");
    }
  }
  drawstatus();
  return 0;
}

// Turns the key just read into a direction in dx, dy; cursor keys arrive
// as escape, "[" and a letter.
int readkey() {
  dx = 0;
  dy = 0;
  // Tested before the letter keys, or the final 'A' of cursor up would be taken for a move left.
  if (esc == 2) {
    esc = 0;
    if (key[0] == 'A') dy = -1;
    if (key[0] == 'B') dy = 1;
    if (key[0] == 'C') dx = 1;
    if (key[0] == 'D') dx = -1;
    return 0;
  }
  if (esc == 1 && key[0] == '[') {
    esc = 2;
    return 0;
  }
  esc = 0;
  if (key[0] == 27) esc = 1;
  if (key[0] == 'w' || key[0] == 'W') dy = -1;
  if (key[0] == 's' || key[0] == 'S') dy = 1;
  if (key[0] == 'a' || key[0] == 'A') dx = -1;
  if (key[0] == 'd' || key[0] == 'D') dx = 1;
  if (key[0] == 'q' || key[0] == 'Q') run = 0;
  return 0;
}

int hitcheck() {
  for (k = 0; k <= 1; k += 1) {
    if (bx[k] == px && by[k] == py) {
      lives = lives - 1;
      // The bat leaves the player's cell, which step has already marked, so only its new cell
      // needs marking.
      place();
      bx[k] = cx;
      by[k] = cy;
      markcell();
    }
  }
  if (lives <= 0) run = 0;
  return 0;
}

// Each bat steps one cell toward the player along its longer distance.
int batsmove() {
  int32_t ax;
  int32_t ay;
  int32_t nx;
  int32_t ny;
  for (k = 0; k <= 1; k += 1) {
    cx = bx[k];
    cy = by[k];
    markcell();
    ax = px - bx[k];
    ay = py - by[k];
    nx = bx[k];
    ny = by[k];
    // Ties go sideways. With the bat at 5, 4 and the player at 9, 6, ax is 4 and ay is 2, so the
    // bat goes to 6, 4.
    if ((ax < 0 ? -ax : ax) >= (ay < 0 ? -ay : ay)) {
      nx = nx + (ax > 0) - (ax < 0);
    } else {
      ny = ny + (ay > 0) - (ay < 0);
    }
    // A bat whose target cell holds the other bat waits, so the two never share a cell.
    if (nx != bx[1 - k] || ny != by[1 - k]) {
      bx[k] = nx;
      by[k] = ny;
    }
    cx = bx[k];
    cy = by[k];
    markcell();
  }
  return 0;
}

int step() {
  // A step into a wall returns before it costs a move or gives the bats a turn.
  if (px + dx < 1 || px + dx > 38 || py + dy < 1 || py + dy > 13) return 0;
  ox = px;
  oy = py;
  px = px + dx;
  py = py + dy;
  moves = moves + 1;
  cx = ox;
  cy = oy;
  markcell();
  cx = px;
  cy = py;
  markcell();
  for (k = 0; k <= 5; k += 1) {
    if (gon[k] != 0 && gx[k] == px && gy[k] == py) {
      gon[k] = 0;
      gems = gems + 1;
    }
  }
  if (gems == 6) run = 0;
  // Catches the player walking onto a bat; the call after batsmove catches a bat walking onto the
  // player.
  hitcheck();
  if (run != 0) {
    batsmove();
    hitcheck();
  }
  redraw();
  return 0;
}

int __halvex_program_start() {
  hvx_openconsole();
  setup();
  drawroom();
  run = 1;
  while (run != 0) {
    key = INKEY$();
    if (key[0] == 0) {
      // Pauses when no key is waiting, so the polling loop doesn't spin.
      Sleep(15);
    } else {
      readkey();
      if (dx != 0 || dy != 0) step();
    }
  }
  hvx_closeconsole();
  name = hvx_input("Your name? ");
  hvx_print_str(name);
  hvx_print_str(": ");
  hvx_print_int(gems);
  hvx_print_str(" gems in ");
  hvx_print_int(moves);
  hvx_print_str(" moves");
  hvx_print_newline();
  return 0;
}

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  __halvex_program_start();
  return 0;
}
