// addresses: an address book with notes per person, one compiled module.
#include <halvex.h>

extern "C" {
int __halvex_main_handler(void);
void __halvex_program_start(void);
}

static int32_t w;
static int32_t run;
// loadnote and savenote work on person i, so their callers set it first; loadnote must leave it
// unchanged because pages loops on it.
static int32_t i, row, sel;
static int32_t edges[3];
static void* nb;
static void* f;
static void* page[4];
// These four arrays run in parallel: index 0 to 3 is the person, the list row and the notebook
// page alike.
static const char* name[4];
static const char* first[4];
static const char* phone[4];
static const char* born[4];
static const char* calls[3];
static const char* today;
static const char* shown;
static const char* path;
static const char* note;
// Holds the 63999 bytes and NUL that hvx_file_read may store; a smaller array could be overrun.
static char buffer[64000];

static void people(void);
static void pages(void);
static void loadnote(void);
static void savenote(void);
static void pick(void);
static void closetab(void* button, void* data);

static void people(void) {
  name[0] = hvx_str_dup("Ann Archer");
  first[0] = hvx_str_dup("ann");
  phone[0] = hvx_str_dup("555-0101");
  born[0] = hvx_str_dup("14-02-1981");
  name[1] = hvx_str_dup("Ben Brook");
  first[1] = hvx_str_dup("ben");
  phone[1] = hvx_str_dup("555-0102");
  born[1] = hvx_str_dup("30-09-1975");
  name[2] = hvx_str_dup("Cleo Crane");
  first[2] = hvx_str_dup("cleo");
  phone[2] = hvx_str_dup("555-0103");
  // Cleo is the guest of honour: her birthday is always today.
  born[2] = hvx_append(DATE$("dd-MM"), "-1990");
  name[3] = hvx_str_dup("Dev Dale");
  first[3] = hvx_str_dup("dev");
  phone[3] = hvx_str_dup("555-0104");
  born[3] = hvx_str_dup("02-07-1968");
  today = DATE$("dd-MM");
  for (i = 0; i <= 3; i++) {
    shown = name[i];
    // Birthdays begin with day and month, so a match at position 1 means today: "14-02" matches
    // "14-02-1981" there.
    if (instr(born[i], today) == 1) {
      shown = hvx_append(">> ", name[i]);
    }
    CONTROLCMD(w, 10, 3, i, (intptr_t)shown, 0);
    CONTROLCMD(w, 10, 5, i, 1, (char*)phone[i]);
    CONTROLCMD(w, 10, 5, i, 2, (char*)born[i]);
  }
  calls[0] = hvx_str_dup("Ben Brook, 09:12");
  calls[1] = hvx_str_dup("Ann Archer, 11:40");
  calls[2] = hvx_str_dup("Dev Dale, 16:05");
  for (i = 0; i <= 2; i++) {
    CONTROLCMD(w, 20, 3, i, (intptr_t)calls[i], 0);
  }
}

// Reloads page i from the file named after first[i], such as ann.txt. When it cannot be opened,
// note stays "" and the page is loaded with empty text.
static void loadnote(void) {
  path = hvx_append(first[i], ".txt");
  note = "";
  if (hvx_openfile(&f, path, "r") == 0) {
    note = hvx_file_read(f, buffer);
    hvx_closefile(f);
  }
  LoadTextIntoPageWidget(page[i], note, (int32_t)BASELEN(note));
}

// Writes page i only when it has unsaved changes; otherwise a message in part 0 of control 30 says
// so and the file is left alone.
static void savenote(void) {
  if (IsPageDirty(page[i]) == 0) {
    CONTROLCMD(w, 30, 1, 0, (intptr_t)hvx_append("Nothing to save for ", name[i]), 0);
    return;
  }
  path = hvx_append(first[i], ".txt");
  note = GetTextFromNotebookPage(page[i]);
  if (hvx_openfile(&f, path, "w") == 0) {
    __write(f, note, (uint64_t)BASELEN(note));
    hvx_closefile(f);
  }
  SetPageDirty(page[i], 0);
  CONTROLCMD(w, 30, 1, 0, (intptr_t)hvx_append("Saved ", name[i]), 0);
}

// The page index travels inside the data pointer itself, which is never dereferenced; putting it
// in i makes loadnote reload that page.
static void closetab(void*, void* data) {
  // The tab's X puts the page back as it was saved.
  i = (int32_t)(intptr_t)data;
  loadnote();
  CONTROLCMD(w, 30, 1, 0, (intptr_t)hvx_append("Reverted ", name[i]), 0);
}

// Needs control 200 and the names that people fills, since each tab is labelled with name[i].
static void pages(void) {
  nb = GetControlWidget(w, 200);
  for (i = 0; i <= 3; i++) {
    page[i] = CreateControl(10, "", 0, 0, 0, 0, 0, 0);
    hvx_gtk_set_pgident(page[i], 301 + i);
    hvx_gtk_notebook_set_page_tab(nb, page[i], name[i], closetab, (void*)(intptr_t)i);
    ConnectBufferModified(page[i], page[i]);
  }
  hvx_gtk_widget_show_all(nb);
  for (i = 0; i <= 3; i++) {
    loadnote();
  }
}

static void pick(void) {
  row = (int32_t)CONTROLCMD(w, 10, 13, 0, 0, 0);
  // A negative row leaves sel and the visible page as they were.
  if (row < 0) {
    return;
  }
  sel = row;
  hvx_notebook_focus_page(nb, sel);
  CONTROLCMD(w, 30, 1, 1, (intptr_t)name[sel], 0);
}

int __halvex_main_handler(void) {
  if (hvx_get_message() == 16) {
    run = 0;
  } else if (hvx_get_message() == 273) {
    if (CONTROLID == 10 && NOTIFYCODE == -101) {
      pick();
    } else if (CONTROLID == 40) {
      // savenote reads i, which other code also changes, so the picked person is copied in just
      // before the call.
      i = sel;
      savenote();
    }
  }
  return 0;
}

void __halvex_program_start(void) {
  hvx_set_openwindow_assign_ptr(&w);
  w = hvx_openwindow(40, 40, 660, 560, 0xC00000, 0, "Addresses", __halvex_main_handler);
  hvx_control(w, 130, "People", 10, 8, 200, 20, 0, 1);
  hvx_control(w, 11, "", 10, 30, 410, 180, 0, 10);
  CONTROLCMD(w, 10, 4, 0, (intptr_t) "Name", 0);
  CONTROLCMD(w, 10, 4, 1, (intptr_t) "Phone", 0);
  CONTROLCMD(w, 10, 4, 2, (intptr_t) "Birthday", 0);
  hvx_control(w, 130, "Recent calls", 430, 8, 200, 20, 0, 2);
  hvx_control(w, 11, "", 430, 30, 220, 180, 0x4000, 20);
  hvx_control(w, 90, "", 10, 220, 640, 240, 0, 200);
  hvx_control(w, 128, "&Save", 10, 468, 100, 32, 0, 40);
  hvx_control(w, 12, "", 0, 0, 0, 0, 0, 30);
  edges[0] = 200;
  edges[1] = 440;
  edges[2] = -1;
  // The count 3 must match the entries in edges; parts 0, 1 and 2 then show messages, the selected
  // name and the date.
  CONTROLCMD(w, 30, 0, 3, (intptr_t)edges, 0);
  people();
  pages();
  // Matches the name shown in part 1, so Save has a person before the first pick.
  sel = 0;
  CONTROLCMD(w, 30, 1, 0, (intptr_t)hvx_append(hvx_str(4, 0), " people"), 0);
  CONTROLCMD(w, 30, 1, 1, (intptr_t)name[0], 0);
  CONTROLCMD(w, 30, 1, 2, (intptr_t)hvx_append("Today ", DATE$("dd-MM-yyyy")), 0);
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
