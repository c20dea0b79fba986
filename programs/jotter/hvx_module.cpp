// JOTTER: compiled module of the text editor, one translation unit calling
// the Halvex library.
#include <halvex.h>

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

// Runs a single-note editor whose text lives in control 10; menu and close messages reach
// __halvex_main_handler, which calls the matching action. path names the current file, and kept
// holds the text as last loaded or saved. Actions that could lose edits first call asksave, which
// compares the control with kept through changed. text and picked are scratch shared by the
// actions.
static int32_t w;
static int32_t d;
static int32_t run;
static int32_t dirty;
static int32_t answer;
static int32_t ok;
static int32_t at;
static int32_t got;
static int32_t wrap;
static int64_t size;
static void* f;
static const char* path;
static const char* picked;
static const char* text;
static const char* word;
static const char* kept;
static const char* title;
static char block[4096];

int settitle();
int changed();
int asksave();
int savefile();
int saveas();
int openfile();
int newfile();
int printtext();
int findword();
int showfind();
int togglewrap();
int __halvex_find_handler();
int __halvex_main_handler();
int __halvex_program_start();

int settitle() {
  if (hvx_cstr_is_empty(path)) {
    title = hvx_append("Jotter - ", "Untitled");
  } else {
    title = hvx_append("Jotter - ", path);
  }
  free(SETCAPTION(w, title));
  return 0;
}

// Whether the note differs from what was last loaded or saved.
int changed() {
  text = GetControlText(w, 10);
  dirty = strcmp(text, kept) != 0;
  // text is stale from here on, so other functions fetch or assign it again before reading it.
  free((void*)text);
  return dirty;
}

// 1 when the edits may go: saved, or the user let them go.
int asksave() {
  if (changed() == 0) return 1;
  answer = hvx_confirm_save_changes(w, "Save changes to this note?");
  // A cancelled file dialog or a file that won't open comes back as 0, which stops the caller from
  // dropping the edits.
  if (answer == 1) return savefile();
  if (answer == 0) return 1;
  return 0;
}

int savefile() {
  // saveas sets path and calls back here, and that second pass does the writing.
  if (hvx_cstr_is_empty(path)) return saveas();
  ok = hvx_openfile(&f, path, "w");
  // Leaves before kept changes, so edits still count as unsaved.
  if (ok != 0) return 0;
  text = GetControlText(w, 10);
  __write(f, text, (uint64_t)BASELEN(text));
  hvx_closefile(f);
  // kept takes over this buffer, which is why text isn't freed here.
  kept = text;
  dirty = 0;
  settitle();
  return 1;
}

int saveas() {
  picked = filerequest("Save As", w, 0, "Text files|*.txt|All files|*||", 0, 0, "");
  if (hvx_cstr_is_empty(picked)) return 0;
  path = hvx_str_dup(picked);
  return savefile();
}

int openfile() {
  if (asksave() == 0) return 0;
  picked = filerequest("Open", w, 1, "Text files|*.txt|All files|*||", 0, 0, "");
  if (hvx_cstr_is_empty(picked)) return 0;
  ok = hvx_openfile(&f, picked, "r");
  if (ok != 0) return 0;
  text = hvx_str_dup("");
  got = hvx_read(f, block, 4096);  // 0 while a block was read
  while (got == 0) {
    text = hvx_str_dup(hvx_append(text, block));
    got = hvx_read(f, block, 4096);
  }
  hvx_closefile(f);
  path = hvx_str_dup(picked);
  hvx_setcontroltext(w, 10, text);
  kept = text;
  dirty = 0;
  settitle();
  return 1;
}

int newfile() {
  if (asksave() == 0) return 0;
  hvx_setcontroltext(w, 10, "");
  path = hvx_str_dup("");
  kept = hvx_str_dup("");
  dirty = 0;
  settitle();
  return 1;
}

int printtext() {
  text = GetControlText(w, 10);
  size = BASELEN(text);
  // Skips the printer when the note has no text.
  if (size > 0) PrintTextToDefaultPrinter(text, (int32_t)size);
  free((void*)text);
  return 0;
}

// Selects the first match of the Find dialog's word in the note.
int findword() {
  word = GetControlText(d, 20);
  text = GetControlText(w, 10);
  at = instr(text, word);
  if (at > 0) {
    // instr counts from 1 and the selection from 0: "cat" in "the cat" is found at 5, so the range
    // is 4 to 7.
    CONTROLCMD(w, 10, 15, at - 1, at - 1 + (int32_t)BASELEN(word), 0);
    hvx_closedialog(d, 1);
  } else {
    MESSAGEBOX(d, "Not found.", "Find");
  }
  free((void*)text);
  free((void*)word);
  return 0;
}

int showfind() {
  // d is set before the dialog runs because findword and the dialog's handler work through it.
  d = hvx_createdialog(w, 80, 80, 320, 96, 0, 0, "Find", __halvex_find_handler);
  hvx_control(d, 130, "Find what:", 10, 14, 80, 22, 0, 19);
  hvx_control(d, 129, "", 96, 10, 210, 26, 0, 20);
  hvx_control(d, 128, "Find Next", 96, 52, 100, 32, 0, 21);
  hvx_control(d, 128, "Close", 206, 52, 100, 32, 0, 22);
  hvx_domodal(d);
  free(SETFOCUS(w, 10));
  return 0;
}

int togglewrap() {
  // wrap is only ever 0 or 1, so this flips it.
  wrap = 1 - wrap;
  free(CHECKMENUITEM(w, 211, wrap));
  return 0;
}

int __halvex_find_handler() {
  if (hvx_get_message() == 273) {
    if (CONTROLID == 21) findword();
    if (CONTROLID == 22) hvx_closedialog(d, 2);
  }
  return 0;
}

int __halvex_main_handler() {
  // The menu numbers must match those given to hvx_menuitem in __halvex_program_start.
  if (hvx_get_message() == 32771) {
    if (hvx_get_menunum() == 101) newfile();
    if (hvx_get_menunum() == 102) openfile();
    if (hvx_get_menunum() == 103) savefile();
    if (hvx_get_menunum() == 104) saveas();
    if (hvx_get_menunum() == 105) printtext();
    if (hvx_get_menunum() == 106) {
      if (asksave() != 0) run = 0;
    }
    if (hvx_get_menunum() == 201) showfind();
    if (hvx_get_menunum() == 211) togglewrap();
    if (hvx_get_menunum() == 301) {
      MESSAGEBOX(w, "Jotter 1.0 - a small text editor written in Halvex.", "About Jotter");
    }
  }
  if (hvx_get_message() == 16) {
    // If the user backs out, run stays 1 and the window remains open; the menu's exit item works
    // the same way.
    if (asksave() != 0) run = 0;
  }
  return 0;
}

int __halvex_program_start() {
  // Both are set before the window opens, because its handler can reach changed, and strcmp can't
  // take a null kept.
  path = hvx_str_dup("");
  kept = hvx_str_dup("");
  w = hvx_openwindow(-1, -1, 640, 480, 0, 0, "Jotter - Untitled", __halvex_main_handler);
  hvx_beginmenu(w);
  hvx_menutitle("&File");
  hvx_menuitem("&New", 0, 101);
  hvx_menuitem("&Open...", 0, 102);
  hvx_menuitem("&Save", 0, 103);
  hvx_menuitem("Save &As...", 0, 104);
  hvx_separator();
  hvx_menuitem("&Print...", 0, 105);
  hvx_separator();
  hvx_menuitem("E&xit", 0, 106);
  hvx_menutitle("&Edit");
  hvx_menuitem("&Find...\tCtrl+F", 0, 201);
  hvx_beginpopup("&View");
  hvx_menuitem("&Word wrap", 0, 211);
  hvx_endpopup();
  hvx_menutitle("&Help");
  hvx_menuitem("&About Jotter", 0, 301);
  hvx_endmenu();
  hvx_control(w, 81, "", 0, 0, 640, 480, 0x00200004, 10);
  SETFONT(w, "Monospace", 11, 400, 0, 10);
  wrap = 1;
  free(CHECKMENUITEM(w, 211, wrap));
  dirty = 0;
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
