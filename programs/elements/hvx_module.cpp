// elements: the periodic-table memory game, one compiled module.
#include <halvex.h>

extern "C" {
// Passed to hvx_openwindow as the window's callback; it takes no arguments and asks the library
// for the current message.
int __halvex_main_handler(void);
void __halvex_program_start(void);
}

static int32_t w;
static int32_t run;
// Scratch shared by the whole module: twodig takes its input in n, and setup uses n for draws and
// swaps. A loop on i must not call setup, which runs its own loops on i.
static int32_t i, n, a, b, t;
// ti is a tile index, 0 to 15, and id its control number, ti + 1. painttile rewrites id, and paint
// leaves ti at 16.
static int32_t ti, id, col, row, ok, built;
// hold counts the timer ticks left before a mismatched pair turns back; tile clicks are ignored
// until it is 0. seconds advances only while started is 1 and over is 0.
static int32_t moves, seconds, pairs, over, started, hold;
// Tile indexes of the pair being turned up, with -1 for none, since 0 is a valid tile.
static int32_t first, other;
static int32_t tens, ones, mm;
// Element index, 0 to 117, lying on each tile.
static int32_t face[16];
// 0 is face down, 1 is turned up for now, and 2 is matched and stays up until the next deal.
static int32_t up[16];
static int32_t deal[8];
// 1 marks an element already drawn for the current deal, which keeps the eight distinct.
static int32_t used[118];
// sym and nam run in parallel, indexed by atomic number minus 1.
static const char* sym[118];
static const char* nam[118];
// Output of twodig, replaced by each call.
static const char* piece;
static const char* clk;
static const char* msg;

static void colors(void);
static void makefaces(void);
static void setup(void);
static void click(void);
static void tick(void);
static void hidemismatch(void);
static void paint(void);
static void painttile(void);
static void showstats(void);
static void twodig(void);

// Gives the labels the same RGB(12, 18, 40) as the window, so they blend into it, and sets the two
// deal buttons apart. Tiles 1 to 16 are left out because painttile picks their colours from their
// state.
static void colors(void) {
  SETCONTROLCOLOR(w, 317, RGB(186, 204, 240), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 300, RGB(236, 242, 255), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 301, RGB(186, 204, 240), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 302, RGB(255, 214, 102), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 303, RGB(236, 242, 255), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 304, RGB(236, 242, 255), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 305, RGB(255, 214, 102), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 310, RGB(236, 242, 255), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 311, RGB(236, 242, 255), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 312, RGB(236, 242, 255), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 313, RGB(255, 214, 102), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 314, RGB(210, 220, 245), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 315, RGB(210, 220, 245), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 316, RGB(210, 220, 245), RGB(12, 18, 40));
  SETCONTROLCOLOR(w, 201, RGB(16, 20, 40), RGB(255, 214, 102));
  SETCONTROLCOLOR(w, 202, RGB(16, 20, 40), RGB(186, 214, 255));
}

// Fills both tables in atomic-number order. painttile works out the printed number from the index,
// so inserting or reordering an entry would put wrong numbers on the tiles.
static void makefaces(void) {
  sym[0] = hvx_str_dup("H");
  nam[0] = hvx_str_dup("Hydrogen");
  sym[1] = hvx_str_dup("He");
  nam[1] = hvx_str_dup("Helium");
  sym[2] = hvx_str_dup("Li");
  nam[2] = hvx_str_dup("Lithium");
  sym[3] = hvx_str_dup("Be");
  nam[3] = hvx_str_dup("Beryllium");
  sym[4] = hvx_str_dup("B");
  nam[4] = hvx_str_dup("Boron");
  sym[5] = hvx_str_dup("C");
  nam[5] = hvx_str_dup("Carbon");
  sym[6] = hvx_str_dup("N");
  nam[6] = hvx_str_dup("Nitrogen");
  sym[7] = hvx_str_dup("O");
  nam[7] = hvx_str_dup("Oxygen");
  sym[8] = hvx_str_dup("F");
  nam[8] = hvx_str_dup("Fluorine");
  sym[9] = hvx_str_dup("Ne");
  nam[9] = hvx_str_dup("Neon");
  sym[10] = hvx_str_dup("Na");
  nam[10] = hvx_str_dup("Sodium");
  sym[11] = hvx_str_dup("Mg");
  nam[11] = hvx_str_dup("Magnesium");
  sym[12] = hvx_str_dup("Al");
  nam[12] = hvx_str_dup("Aluminum");
  sym[13] = hvx_str_dup("Si");
  nam[13] = hvx_str_dup("Silicon");
  sym[14] = hvx_str_dup("P");
  nam[14] = hvx_str_dup("Phosphorus");
  sym[15] = hvx_str_dup("S");
  nam[15] = hvx_str_dup("Sulfur");
  sym[16] = hvx_str_dup("Cl");
  nam[16] = hvx_str_dup("Chlorine");
  sym[17] = hvx_str_dup("Ar");
  nam[17] = hvx_str_dup("Argon");
  sym[18] = hvx_str_dup("K");
  nam[18] = hvx_str_dup("Potassium");
  sym[19] = hvx_str_dup("Ca");
  nam[19] = hvx_str_dup("Calcium");
  sym[20] = hvx_str_dup("Sc");
  nam[20] = hvx_str_dup("Scandium");
  sym[21] = hvx_str_dup("Ti");
  nam[21] = hvx_str_dup("Titanium");
  sym[22] = hvx_str_dup("V");
  nam[22] = hvx_str_dup("Vanadium");
  sym[23] = hvx_str_dup("Cr");
  nam[23] = hvx_str_dup("Chromium");
  sym[24] = hvx_str_dup("Mn");
  nam[24] = hvx_str_dup("Manganese");
  // Iron is element 26 and so sits at index 25; its tile reads Fe, then 26 Iron on the next line.
  sym[25] = hvx_str_dup("Fe");
  nam[25] = hvx_str_dup("Iron");
  sym[26] = hvx_str_dup("Co");
  nam[26] = hvx_str_dup("Cobalt");
  sym[27] = hvx_str_dup("Ni");
  nam[27] = hvx_str_dup("Nickel");
  sym[28] = hvx_str_dup("Cu");
  nam[28] = hvx_str_dup("Copper");
  sym[29] = hvx_str_dup("Zn");
  nam[29] = hvx_str_dup("Zinc");
  sym[30] = hvx_str_dup("Ga");
  nam[30] = hvx_str_dup("Gallium");
  sym[31] = hvx_str_dup("Ge");
  nam[31] = hvx_str_dup("Germanium");
  sym[32] = hvx_str_dup("As");
  nam[32] = hvx_str_dup("Arsenic");
  sym[33] = hvx_str_dup("Se");
  nam[33] = hvx_str_dup("Selenium");
  sym[34] = hvx_str_dup("Br");
  nam[34] = hvx_str_dup("Bromine");
  sym[35] = hvx_str_dup("Kr");
  nam[35] = hvx_str_dup("Krypton");
  sym[36] = hvx_str_dup("Rb");
  nam[36] = hvx_str_dup("Rubidium");
  sym[37] = hvx_str_dup("Sr");
  nam[37] = hvx_str_dup("Strontium");
  sym[38] = hvx_str_dup("Y");
  nam[38] = hvx_str_dup("Yttrium");
  sym[39] = hvx_str_dup("Zr");
  nam[39] = hvx_str_dup("Zirconium");
  sym[40] = hvx_str_dup("Nb");
  nam[40] = hvx_str_dup("Niobium");
  sym[41] = hvx_str_dup("Mo");
  nam[41] = hvx_str_dup("Molybdenum");
  sym[42] = hvx_str_dup("Tc");
  nam[42] = hvx_str_dup("Technetium");
  sym[43] = hvx_str_dup("Ru");
  nam[43] = hvx_str_dup("Ruthenium");
  sym[44] = hvx_str_dup("Rh");
  nam[44] = hvx_str_dup("Rhodium");
  sym[45] = hvx_str_dup("Pd");
  nam[45] = hvx_str_dup("Palladium");
  sym[46] = hvx_str_dup("Ag");
  nam[46] = hvx_str_dup("Silver");
  sym[47] = hvx_str_dup("Cd");
  nam[47] = hvx_str_dup("Cadmium");
  sym[48] = hvx_str_dup("In");
  nam[48] = hvx_str_dup("Indium");
  sym[49] = hvx_str_dup("Sn");
  nam[49] = hvx_str_dup("Tin");
  sym[50] = hvx_str_dup("Sb");
  nam[50] = hvx_str_dup("Antimony");
  sym[51] = hvx_str_dup("Te");
  nam[51] = hvx_str_dup("Tellurium");
  sym[52] = hvx_str_dup("I");
  nam[52] = hvx_str_dup("Iodine");
  sym[53] = hvx_str_dup("Xe");
  nam[53] = hvx_str_dup("Xenon");
  sym[54] = hvx_str_dup("Cs");
  nam[54] = hvx_str_dup("Cesium");
  sym[55] = hvx_str_dup("Ba");
  nam[55] = hvx_str_dup("Barium");
  sym[56] = hvx_str_dup("La");
  nam[56] = hvx_str_dup("Lanthanum");
  sym[57] = hvx_str_dup("Ce");
  nam[57] = hvx_str_dup("Cerium");
  sym[58] = hvx_str_dup("Pr");
  nam[58] = hvx_str_dup("Praseodymium");
  sym[59] = hvx_str_dup("Nd");
  nam[59] = hvx_str_dup("Neodymium");
  sym[60] = hvx_str_dup("Pm");
  nam[60] = hvx_str_dup("Promethium");
  sym[61] = hvx_str_dup("Sm");
  nam[61] = hvx_str_dup("Samarium");
  sym[62] = hvx_str_dup("Eu");
  nam[62] = hvx_str_dup("Europium");
  sym[63] = hvx_str_dup("Gd");
  nam[63] = hvx_str_dup("Gadolinium");
  sym[64] = hvx_str_dup("Tb");
  nam[64] = hvx_str_dup("Terbium");
  sym[65] = hvx_str_dup("Dy");
  nam[65] = hvx_str_dup("Dysprosium");
  sym[66] = hvx_str_dup("Ho");
  nam[66] = hvx_str_dup("Holmium");
  sym[67] = hvx_str_dup("Er");
  nam[67] = hvx_str_dup("Erbium");
  sym[68] = hvx_str_dup("Tm");
  nam[68] = hvx_str_dup("Thulium");
  sym[69] = hvx_str_dup("Yb");
  nam[69] = hvx_str_dup("Ytterbium");
  sym[70] = hvx_str_dup("Lu");
  nam[70] = hvx_str_dup("Lutetium");
  sym[71] = hvx_str_dup("Hf");
  nam[71] = hvx_str_dup("Hafnium");
  sym[72] = hvx_str_dup("Ta");
  nam[72] = hvx_str_dup("Tantalum");
  sym[73] = hvx_str_dup("W");
  nam[73] = hvx_str_dup("Tungsten");
  sym[74] = hvx_str_dup("Re");
  nam[74] = hvx_str_dup("Rhenium");
  sym[75] = hvx_str_dup("Os");
  nam[75] = hvx_str_dup("Osmium");
  sym[76] = hvx_str_dup("Ir");
  nam[76] = hvx_str_dup("Iridium");
  sym[77] = hvx_str_dup("Pt");
  nam[77] = hvx_str_dup("Platinum");
  sym[78] = hvx_str_dup("Au");
  nam[78] = hvx_str_dup("Gold");
  sym[79] = hvx_str_dup("Hg");
  nam[79] = hvx_str_dup("Mercury");
  sym[80] = hvx_str_dup("Tl");
  nam[80] = hvx_str_dup("Thallium");
  sym[81] = hvx_str_dup("Pb");
  nam[81] = hvx_str_dup("Lead");
  sym[82] = hvx_str_dup("Bi");
  nam[82] = hvx_str_dup("Bismuth");
  sym[83] = hvx_str_dup("Po");
  nam[83] = hvx_str_dup("Polonium");
  sym[84] = hvx_str_dup("At");
  nam[84] = hvx_str_dup("Astatine");
  sym[85] = hvx_str_dup("Rn");
  nam[85] = hvx_str_dup("Radon");
  sym[86] = hvx_str_dup("Fr");
  nam[86] = hvx_str_dup("Francium");
  sym[87] = hvx_str_dup("Ra");
  nam[87] = hvx_str_dup("Radium");
  sym[88] = hvx_str_dup("Ac");
  nam[88] = hvx_str_dup("Actinium");
  sym[89] = hvx_str_dup("Th");
  nam[89] = hvx_str_dup("Thorium");
  sym[90] = hvx_str_dup("Pa");
  nam[90] = hvx_str_dup("Protactinium");
  sym[91] = hvx_str_dup("U");
  nam[91] = hvx_str_dup("Uranium");
  sym[92] = hvx_str_dup("Np");
  nam[92] = hvx_str_dup("Neptunium");
  sym[93] = hvx_str_dup("Pu");
  nam[93] = hvx_str_dup("Plutonium");
  sym[94] = hvx_str_dup("Am");
  nam[94] = hvx_str_dup("Americium");
  sym[95] = hvx_str_dup("Cm");
  nam[95] = hvx_str_dup("Curium");
  sym[96] = hvx_str_dup("Bk");
  nam[96] = hvx_str_dup("Berkelium");
  sym[97] = hvx_str_dup("Cf");
  nam[97] = hvx_str_dup("Californium");
  sym[98] = hvx_str_dup("Es");
  nam[98] = hvx_str_dup("Einsteinium");
  sym[99] = hvx_str_dup("Fm");
  nam[99] = hvx_str_dup("Fermium");
  sym[100] = hvx_str_dup("Md");
  nam[100] = hvx_str_dup("Mendelevium");
  sym[101] = hvx_str_dup("No");
  nam[101] = hvx_str_dup("Nobelium");
  sym[102] = hvx_str_dup("Lr");
  nam[102] = hvx_str_dup("Lawrencium");
  sym[103] = hvx_str_dup("Rf");
  nam[103] = hvx_str_dup("Rutherfordium");
  sym[104] = hvx_str_dup("Db");
  nam[104] = hvx_str_dup("Dubnium");
  sym[105] = hvx_str_dup("Sg");
  nam[105] = hvx_str_dup("Seaborgium");
  sym[106] = hvx_str_dup("Bh");
  nam[106] = hvx_str_dup("Bohrium");
  sym[107] = hvx_str_dup("Hs");
  nam[107] = hvx_str_dup("Hassium");
  sym[108] = hvx_str_dup("Mt");
  nam[108] = hvx_str_dup("Meitnerium");
  sym[109] = hvx_str_dup("Ds");
  nam[109] = hvx_str_dup("Darmstadtium");
  sym[110] = hvx_str_dup("Rg");
  nam[110] = hvx_str_dup("Roentgenium");
  sym[111] = hvx_str_dup("Cn");
  nam[111] = hvx_str_dup("Copernicium");
  sym[112] = hvx_str_dup("Nh");
  nam[112] = hvx_str_dup("Nihonium");
  sym[113] = hvx_str_dup("Fl");
  nam[113] = hvx_str_dup("Flerovium");
  sym[114] = hvx_str_dup("Mc");
  nam[114] = hvx_str_dup("Moscovium");
  sym[115] = hvx_str_dup("Lv");
  nam[115] = hvx_str_dup("Livermorium");
  sym[116] = hvx_str_dup("Ts");
  nam[116] = hvx_str_dup("Tennessine");
  // Element 118 takes index 117, the last slot. The array sizes and the loop and draw limits in
  // setup all depend on this count.
  sym[117] = hvx_str_dup("Og");
  nam[117] = hvx_str_dup("Oganesson");
  // Keeps later deals from duplicating all these strings again.
  built = 1;
}

// Starts a fresh game, both at startup and from either deal button: it draws eight elements, lays
// each on two tiles, shuffles, clears the counters and repaints. The window and its controls must
// exist by then, since showstats and paint write to them.
static void setup(void) {
  if (built == 0) {
    makefaces();
  }
  for (i = 0; i <= 117; i++) {
    used[i] = 0;
  }
  for (i = 0; i <= 7; i++) {
    ok = 0;
    // Allows up to 81 draws per slot; once ok is 1 the remaining rounds do nothing. At most 7 of
    // the 118 elements are taken by then, so few draws hit a used one.
    for (t = 1; t <= 81; t++) {
      if (ok == 0) {
        n = RAND(0, 117);
        if (used[n] == 0) {
          used[n] = 1;
          deal[i] = n;
          ok = 1;
        }
      }
    }
  }
  for (i = 0; i <= 15; i++) {
    // Integer division makes the pairs: tiles 0 and 1 get deal[0], and tiles 14 and 15 get
    // deal[7].
    face[i] = deal[i / 2];
    up[i] = 0;
  }
  // Shuffles by 81 random swaps. A swap only moves values, so the pairs stay complete, and drawing
  // a equal to b changes nothing.
  for (t = 1; t <= 81; t++) {
    a = RAND(0, 15);
    b = RAND(0, 15);
    n = face[a];
    face[a] = face[b];
    face[b] = n;
  }
  moves = 0;
  seconds = 0;
  pairs = 0;
  over = 0;
  started = 0;
  // Drops a pending turn-back, so tick won't act on tiles left open in the previous game.
  hold = 0;
  first = -1;
  other = -1;
  msg = "Select two tiles to reveal a pair";
  // Comes after the resets because it prints the counters, and it needs over at 0 to bring back
  // the prompt.
  showstats();
  paint();
}

// Handles a press on a deal button or a tile. The first tile of a turn is only remembered in
// first; the second completes a move and is compared with it. A match stays up, while a mismatch
// waits for tick to hide it.
static void click(void) {
  id = CONTROLID;
  if (id == 201 || id == 202) {
    // Dealing repaints every tile, which leaves id at the last tile's.
    setup();
    // Going on would treat that leftover id as a click and flip the last tile of the new deal.
    return;
  }
  // Ignores other controls, a finished board, and clicks made while a mismatch is on show.
  if (id < 1 || id > 16 || over == 1 || hold != 0) {
    return;
  }
  ti = id - 1;
  // Without this test, a second click on the open tile would match it with itself.
  if (up[ti] != 0) {
    return;
  }
  up[ti] = 1;
  started = 1;
  // Shows the face before any comparison. It needs ti still on the clicked tile, so it has to come
  // before paint, whose loop moves ti.
  painttile();
  if (first == -1) {
    first = ti;
    return;
  }
  other = ti;
  // Only the second flip of a turn gets here, so two flips count as one move.
  moves = moves + 1;
  if (face[first] == face[other]) {
    up[first] = 2;
    up[other] = 2;
    pairs = pairs + 1;
    first = -1;
    other = -1;
    if (pairs == 8) {
      over = 1;
    }
  } else {
    // Two ticks of the 1000 ms timer. The first can fall at any point within its second, so the
    // pair shows for roughly one to two seconds. first and other stay set so that hidemismatch can
    // find the tiles.
    hold = 2;
  }
  showstats();
  // A match recolours the earlier tile too, which painttile above did not touch.
  paint();
}

// Called by tick when hold runs out. It turns the open pair face down and frees first and other
// for the next turn; the checks keep -1 from being used as an index.
static void hidemismatch(void) {
  if (first >= 0) {
    up[first] = 0;
  }
  if (other >= 0) {
    up[other] = 0;
  }
  first = -1;
  other = -1;
  paint();
}

// The countdown runs apart from the clock, which starts with the first flip and stops at the last
// pair.
static void tick(void) {
  if (hold > 0) {
    hold = hold - 1;
    if (hold == 0) {
      hidemismatch();
    }
  }
  if (started == 1 && over == 0) {
    seconds = seconds + 1;
    showstats();
  }
}

// Turns n, from 0 to 99, into two digits in piece: 7 gives tens 0 and ones 7, so "07". The trims
// drop any leading blanks from the converted numbers.
static void twodig(void) {
  tens = n / 10;
  ones = n % 10;
  piece = hvx_append(hvx_ltrim(hvx_str(tens, 0)), hvx_ltrim(hvx_str(ones, 0)));
}

// Rewrites the counters, clock and prompt from the game state. It overwrites n, piece, clk and
// msg, so callers can't keep values in them across the call.
static void showstats(void) {
  if (moves < 100) {
    n = moves;
    twodig();
    hvx_setcontroltext(w, 310, hvx_append("Moves  ", piece));
  } else {
    hvx_setcontroltext(w, 310, hvx_append("Moves  ", hvx_ltrim(hvx_str(moves, 0))));
  }
  // 125 seconds gives 2 minutes and a remainder of 5, shown as 02:05. The minutes stop at 99,
  // while the seconds part goes on cycling.
  mm = seconds / 60;
  if (mm > 99) {
    mm = 99;
  }
  n = mm;
  twodig();
  // Holds on to the minutes, because the next twodig call replaces piece.
  clk = piece;
  n = seconds % 60;
  twodig();
  hvx_setcontroltext(w, 311, hvx_append(hvx_append(hvx_append("Time  ", clk), ":"), piece));
  hvx_setcontroltext(w, 312,
                     hvx_append(hvx_append("Pairs found  ", hvx_ltrim(hvx_str(pairs, 0))), " / 8"));
  if (over == 1) {
    msg = "Table complete";
  } else {
    msg = "Select two tiles to reveal a pair";
  }
  hvx_setcontroltext(w, 304, msg);
}

// Draws tile ti from its up and face entries. Callers set ti first and must expect id to change.
static void painttile(void) {
  id = ti + 1;
  if (up[ti] == 0) {
    hvx_setcontroltext(w, id, "?");
    SETCONTROLCOLOR(w, id, RGB(210, 220, 255), RGB(24, 36, 72));
    return;
  }
  // Joins symbol, line break, number and name; adding 1 to the index restores the atomic number.
  hvx_setcontroltext(
      w, id,
      hvx_append(hvx_append(hvx_append(hvx_append(sym[face[ti]], hvx_chr(10)),
                                       hvx_ltrim(hvx_str(face[ti] + 1, 0))),
                            " "),
                 nam[face[ti]]));
  SETFONT(w, "sans", 16, 700, 0, id);
  // Pale for a tile turned up for now, gold for a matched one.
  if (up[ti] == 1) {
    SETCONTROLCOLOR(w, id, RGB(16, 20, 40), RGB(245, 248, 255));
  } else {
    SETCONTROLCOLOR(w, id, RGB(40, 28, 0), RGB(255, 214, 102));
  }
}

static void paint(void) {
  for (ti = 0; ti <= 15; ti++) {
    painttile();
  }
}

// Routes the messages: 275 drives tick, 273 goes to click, and 16 clears run, which lets the loop
// in __halvex_program_start finish and close the window.
int __halvex_main_handler(void) {
  if (hvx_get_message() == 16) {
    run = 0;
  } else if (hvx_get_message() == 275) {
    tick();
  } else if (hvx_get_message() == 273) {
    click();
  }
  return 0;
}

// Builds the window and its controls, then deals, starts the timer and enters the message loop.
// The controls come first because colors and setup address them by number.
void __halvex_program_start(void) {
  hvx_set_openwindow_assign_ptr(&w);
  w = hvx_openwindow(20, 20, 864, 846, 0xC00000, 0, "Find how smart you are",
                     __halvex_main_handler);
  hvx_setwindowcolor(w, RGB(12, 18, 40));
  SETFONT(w, "sans", 18, 700, 0, 0);
  hvx_control(w, 130, "Made by the Halvex developers", 16, 8, 824, 22, 0, 317);
  hvx_control(w, 130, "The periodic table memory game", 16, 32, 640, 28, 0, 300);
  hvx_control(w, 130,
              "Flip the tiles, find the pairs, and clear the board. A tiny challenge for a "
              "sharper mind",
              16, 60, 654, 24, 0, 301);
  hvx_control(w, 130, "The periodic Table", 16, 88, 420, 26, 0, 302);
  hvx_control(w, 130, "Match all 64 element pairs", 16, 116, 420, 26, 0, 303);
  hvx_control(w, 128, "New game", 684, 48, 160, 36, 0, 201);
  for (i = 0; i <= 15; i++) {
    // Fills the grid row by row: i = 6 gives column 2, row 1, so x is 432 and y is 264, under
    // control number 7. Steps of 208 and 108 leave gaps of 8 between the 200 by 100 tiles.
    col = i % 4;
    row = i / 4;
    hvx_control(w, 128, "?", 16 + 208 * col, 156 + 108 * row, 200, 100, 0, i + 1);
    SETFONT(w, "sans", 16, 700, 0, i + 1);
  }
  hvx_control(w, 130, "Select two tiles to reveal a pair", 16, 600, 824, 24, 0, 304);
  hvx_control(w, 130, "Your mission is to learn the Periodic Table", 16, 628, 824, 24, 0, 305);
  hvx_control(w, 130, "Moves  00", 16, 656, 160, 24, 0, 310);
  hvx_control(w, 130, "Time  00:00", 190, 656, 180, 24, 0, 311);
  hvx_control(w, 130, "Pairs found  0 / 8", 390, 656, 280, 24, 0, 312);
  hvx_control(w, 130, "How to play", 16, 688, 240, 22, 0, 313);
  hvx_control(w, 130, "Flip any two tiles to see what's hiding underneath", 16, 712, 824, 22, 0,
              314);
  hvx_control(w, 130, "Find matching symbols to keep them face up", 16, 734, 824, 22, 0, 315);
  hvx_control(w, 130, "Match all eight pairs to complete the game", 16, 756, 824, 22, 0, 316);
  hvx_control(w, 128, "Play again", 16, 790, 160, 36, 0, 202);
  SETFONT(w, "sans", 16, 700, 0, 300);
  SETFONT(w, "sans", 12, 700, 0, 301);
  SETFONT(w, "sans", 14, 700, 0, 302);
  SETFONT(w, "sans", 14, 700, 0, 303);
  SETFONT(w, "sans", 14, 700, 0, 304);
  SETFONT(w, "sans", 14, 700, 0, 305);
  SETFONT(w, "sans", 14, 700, 0, 310);
  SETFONT(w, "sans", 14, 700, 0, 311);
  SETFONT(w, "sans", 14, 700, 0, 312);
  SETFONT(w, "sans", 12, 700, 0, 313);
  SETFONT(w, "sans", 12, 400, 0, 314);
  SETFONT(w, "sans", 12, 400, 0, 315);
  SETFONT(w, "sans", 12, 400, 0, 316);
  SETFONT(w, "sans", 12, 400, 0, 317);
  SETFONT(w, "sans", 14, 700, 0, 201);
  SETFONT(w, "sans", 14, 700, 0, 202);
  // Makes the setup call below fill the element tables before it deals.
  built = 0;
  colors();
  setup();
  // This interval is both the clock's unit and the unit of hold, so changing it alters both.
  STARTTIMER(w, 1000, 0);
  run = 1;
  while (run != 0) {
    hvx_message_loop();
  }
  hvx_closewindow(w);
}

int main(int argc, char** argv) {
  hvx_init(argc, argv);
  __halvex_program_start();
  return 0;
}
