// Building the memory game's 36 controls (fonts and colours included) and
// showing their window until its first draw, showing such a window alone,
// and setting a label's text, each against the same GTK work done directly.
// Run: DISPLAY=:93 build/<dir>/benchmarks/controls_bench   (needs an X server)
// Compare BM_GameControls_Library with BM_GameControls_Gtk,
// BM_FirstShow_Library with BM_FirstShow_Gtk and BM_LabelText_Library with
// BM_LabelText_Gtk.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <vector>

#include <halvex.h>

#include "first_draw.h"

namespace {

// One table of control descriptions drives two builders, one calling the library and one calling
// GTK, so both make the same 36 widgets. have_display() must come first in each benchmark: it
// initialises GTK and builds both forms once, which also fills the table before timing starts. The
// form benchmarks time creation, styling and a size request, with window opening, closing and
// leftover events kept in paused sections. The label benchmarks change the text of one existing
// label over and over.
struct ControlSpec {
  int32_t id, type;
  const char* text;
  // A size of 0 means that neither font nor colours are set, by either builder. In the direct
  // builder the size is in points and a weight of 600 or more is bold.
  int x, y, width, height, size, weight;
  // Colours are 0xRRGGBB with the top byte zero; build_directly shifts out red without a mask and
  // relies on that.
  uint32_t fg, bg;
};

std::vector<ControlSpec> game_controls() {
  const uint32_t ink = 0xECF2FF, gold = 0xFFD666, pale = 0xBACCF0, dim = 0xD2DCF5, night = 0x0C1228;
  std::vector<ControlSpec> specs = {
      {317, 130, "Made by the Halvex developers", 16, 8, 824, 22, 12, 400, pale, night},
      {300, 130, "The periodic table memory game", 16, 32, 640, 28, 16, 700, ink, night},
      {301, 130, "Flip the tiles, find the pairs", 16, 60, 654, 24, 12, 700, pale, night},
      {302, 130, "The periodic Table", 16, 88, 420, 26, 14, 700, gold, night},
      {303, 130, "Match all 64 element pairs", 16, 116, 420, 26, 14, 700, ink, night},
      {201, 128, "New game", 684, 48, 160, 36, 14, 700, 0x101428, gold}};
  // Sixteen tiles with ids 1 to 16, four to a row: k = 5 is id 6 in column 1 of row 1, at x = 16 +
  // 208 = 224 and y = 156 + 108 = 264.
  for (int k = 0; k < 16; ++k)
    specs.push_back({k + 1, 128, "?", 16 + 208 * (k % 4), 156 + 108 * (k / 4), 200, 100, 16, 700,
                     0xD2DCFF, 0x182448});
  const ControlSpec rest[] = {
      {304, 130, "Select two tiles to reveal a pair", 16, 600, 824, 24, 14, 700, ink, night},
      {305, 130, "Your mission", 16, 628, 824, 24, 14, 700, gold, night},
      {310, 130, "Moves  00", 16, 656, 160, 24, 14, 700, ink, night},
      {311, 130, "Time  00:00", 190, 656, 180, 24, 14, 700, ink, night},
      {312, 130, "Pairs found  0 / 8", 390, 656, 280, 24, 14, 700, ink, night},
      {313, 130, "How to play", 16, 688, 240, 22, 12, 700, gold, night},
      {314, 130, "Flip any two tiles", 16, 712, 824, 22, 12, 400, dim, night},
      {315, 130, "Find matching symbols", 16, 734, 824, 22, 12, 400, dim, night},
      {316, 130, "Match all eight pairs", 16, 756, 824, 22, 12, 400, dim, night},
      {202, 128, "Play again", 16, 790, 160, 36, 14, 700, 0x101428, 0xBAD6FF}};
  specs.insert(specs.end(), std::begin(rest), std::end(rest));
  // Empty labels with no size, font or colours, which add to the count of controls but not to the
  // styling.
  for (int i = 0; i < 14; ++i) specs.push_back({400 + i, 130, "", 0, 0, 0, 0, 0, 0, 0, 0});
  // The lists above give 6 + 16 + 10 = 32 controls and the loop adds 14, so the cut to 36 keeps
  // ids 400 to 403.
  specs.resize(36);
  return specs;
}

const std::vector<ControlSpec>& specs() {
  static const std::vector<ControlSpec> all = game_controls();
  return all;
}

void library_controls(int32_t w);
void direct_controls(GtkWidget* window);
GtkWidget* direct_window();
bool show_library(int32_t w);
bool show_directly(GtkWidget* window);

// Loads the theme and fonts once, before either side is timed.
bool warm_up() {
  if (!gtk_init_check(nullptr, nullptr)) return false;
  int32_t w = hvx_openwindow(20, 20, 864, 846, 0xC00000, 0, "warm-up", nullptr);
  library_controls(w);
  bool shown = show_library(w);
  hvx_closewindow(w);
  GtkWidget* window = direct_window();
  direct_controls(window);
  shown = show_directly(window) && shown;
  gtk_widget_destroy(window);
  return shown;
}

bool have_display() {
  // The static runs the warm-up on the first call and keeps its answer for the other benchmarks.
  static bool ok = warm_up();
  return ok;
}

// Two texts used in turn, both different from the starting "Moves  00", so a call never sets the
// text the label already has.
const char* const kTexts[2] = {"Moves  07", "Moves  08"};

void BM_LabelText_Library(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  int32_t w = hvx_openwindow(20, 20, 400, 200, 0, 0, "bench", nullptr);
  hvx_control(w, 130, "Moves  00", 16, 16, 160, 24, 0, 310);
  SETFONT(w, "sans", 14, 700, 0, 310);
  unsigned n = 0;
  // The library is given the window and the control's id, so finding the label is part of its
  // time; the GTK version already holds the pointer.
  for (auto _ : state) hvx_setcontroltext(w, 310, kTexts[++n & 1]);
  hvx_closewindow(w);
}
BENCHMARK(BM_LabelText_Library);

void BM_LabelText_Gtk(benchmark::State& state) {
  if (!have_display()) return state.SkipWithError("no display");
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* label = gtk_label_new("Moves  00");
  gtk_container_add(GTK_CONTAINER(window), label);
  unsigned n = 0;
  for (auto _ : state) gtk_label_set_text(GTK_LABEL(label), kTexts[++n & 1]);
  gtk_widget_destroy(window);
}
BENCHMARK(BM_LabelText_Gtk);

// Handles what is queued without waiting for more. Called with the timer paused, it keeps the work
// left by a destroyed window out of the next iteration.
void settle() {
  while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void library_controls(int32_t w) {
  for (const ControlSpec& c : specs()) {
    hvx_control(w, c.type, c.text, c.x, c.y, c.width, c.height, 0, c.id);
    if (c.size) SETFONT(w, "sans", c.size, c.weight, 0, c.id);
  }
  for (const ControlSpec& c : specs())
    if (c.size) SETCONTROLCOLOR(w, c.id, c.fg, c.bg);
}

// The program's loop shows the window; the wait ends at its first draw.
bool show_library(int32_t w) {
  if (!w) return false;
  hvxbench::FirstDraw first(static_cast<GtkWidget*>(hvx_lookup_window_platform(w)));
  return first.wait([] { hvx_message_loop(); });
}

int32_t library_window() { return hvx_openwindow(20, 20, 864, 846, 0xC00000, 0, "bench", nullptr); }

void close_library(int32_t w) { hvx_closewindow(w); }



// Every call makes its own provider, attached to this one widget's style context. The context
// holds a reference, so the unref gives up just the local one and the style lives on with the
// widget.
void add_css(GtkWidget* widget, const char* css) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css, -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(provider), 600);
  g_object_unref(provider);
}

// The same widgets made, placed, sized and styled by hand.
void build_directly(GtkWidget* fixed, const ControlSpec& c) {
  GtkWidget* widget = c.type == 128 ? gtk_button_new_with_label(c.text) : gtk_label_new(c.text);
  gtk_fixed_put(GTK_FIXED(fixed), widget, c.x, c.y);
  if (c.width > 0) gtk_widget_set_size_request(widget, c.width, c.height);
  if (c.size) {
    char css[384];
    std::snprintf(css, sizeof css, "* { font-family: \"sans\"; font-size: %dpt; font-weight: %s; }",
                  c.size, c.weight >= 600 ? "bold" : "normal");
    add_css(widget, css);
    std::snprintf(css, sizeof css,
                  "* { color: rgb(%u,%u,%u); background-color: rgb(%u,%u,%u); }", c.fg >> 16,
                  (c.fg >> 8) & 0xFF, c.fg & 0xFF, c.bg >> 16, (c.bg >> 8) & 0xFF, c.bg & 0xFF);
    add_css(widget, css);
  }
}

// A window of the library's size and place, with the same box and fixed.
GtkWidget* direct_window() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 864, 846);
  gtk_window_move(GTK_WINDOW(window), 20, 20);
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(window), box);
  gtk_box_pack_start(GTK_BOX(box), gtk_fixed_new(), TRUE, TRUE, 0);
  return window;
}

void direct_controls(GtkWidget* window) {
  GtkWidget* box = gtk_bin_get_child(GTK_BIN(window));
  GList* children = gtk_container_get_children(GTK_CONTAINER(box));
  GtkWidget* fixed = GTK_WIDGET(children->data);
  g_list_free(children);
  for (const ControlSpec& c : specs()) build_directly(fixed, c);
}

void close_directly(GtkWidget* window) { gtk_widget_destroy(window); }

bool show_directly(GtkWidget* window) {
  hvxbench::FirstDraw first(window);
  gtk_widget_show_all(window);
  return first.wait([] { gtk_main_iteration_do(TRUE); });
}



// One side's window per iteration, made and closed untimed; its controls
// are built in the timed part too when build_timed, else beforehand.
template <typename Window>
struct Side {
  Window (*make)();
  void (*build)(Window);
  bool (*show)(Window);
  void (*close)(Window);
};

const Side<int32_t> kLibrary{library_window, library_controls, show_library, close_library};
const Side<GtkWidget*> kGtk{direct_window, direct_controls, show_directly, close_directly};

template <typename Window>
void run(benchmark::State& state, const Side<Window>& side, bool build_timed) {
  if (!have_display()) return state.SkipWithError("no display");
  for (auto _ : state) {
    state.PauseTiming();
    Window window = side.make();
    if (!build_timed) side.build(window);
    state.ResumeTiming();
    if (build_timed) side.build(window);
    bool shown = side.show(window);
    state.PauseTiming();
    side.close(window);
    settle();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("no first draw");
      break;
    }
  }
}

// The game's controls built and their window shown. A run holds at most
// 256 windows, so each benchmark makes few: five repetitions of both
// library benchmarks stay well within.
void BM_GameControls_Library(benchmark::State& state) { run(state, kLibrary, true); }
void BM_GameControls_Gtk(benchmark::State& state) { run(state, kGtk, true); }
// Only the first show of a window whose controls are already made.
void BM_FirstShow_Library(benchmark::State& state) { run(state, kLibrary, false); }
void BM_FirstShow_Gtk(benchmark::State& state) { run(state, kGtk, false); }
BENCHMARK(BM_GameControls_Library)->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameControls_Gtk)->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstShow_Library)->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstShow_Gtk)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
