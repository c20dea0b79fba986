// The 2D screen's diagnostics log: standard error, a window of its own with
// a pause switch (also SIGUSR2), and the timing aids for screen captures.
#include "screen2d/gtk/gtk_screen_diag.h"

#include <gtk/gtk.h>
#include <signal.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/environment.h"
#include "gtk/window/gtk_text.h"
#include "gtk/window/gtk_toolkit.h"
#include "screen2d/screen_clock.h"

namespace {

// The view itself never shows this suffix advice; the title only switches to kPausedTitle through
// show_pause_state, for both the button and the signal.
constexpr char kTitle[] = "Halvex 2D diagnostics (HVX_2D_DIAG_WINDOW)";
constexpr char kPausedTitle[] = "Halvex 2D diagnostics [log paused \u2014 capture ok]";
// Trimming down to kKeepChars instead of to this limit leaves room for about 40000 more characters
// before the next trim, so long logs are not cut on each line.
constexpr int kTrimAbove = 120000;
constexpr int kKeepChars = 80000;

// The widget pointers are borrowed from GTK. They are set together in open_window and cleared
// together in on_window_destroy, so a non-null window means the others can be used too.
// opening_pause_done outlives the window.
struct LogWindow {
  GtkWidget* window = nullptr;
  GtkWidget* view = nullptr;
  GtkTextBuffer* text = nullptr;
  GtkWidget* pause_button = nullptr;
  bool paused = false;
  bool opening_pause_done = false;
};

LogWindow g_log_window;
// Set in the signal handler and consumed by hvx_2d_diag_pump_if_wanted. Several signals that
// arrive before one pump count as a single toggle.
volatile sig_atomic_t g_sigusr2_pending = 0;
// Indexed by the value of hvx_2d_click_source, so a new enumerator there needs another slot here.
unsigned g_clicks[3] = {};

// A positive decimal in [low, high], else 0.
long env_number(const char* name, long low, long high) {
  const char* text = hvx_env_value(name);
  if (!text) return 0;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  // Text after the digits is ignored, so "250ms" gives 250. A value out of range gives 0 and is
  // not clamped, which callers take as "not set".
  return (end != text && value >= low && value <= high) ? value : 0;
}

bool level2() {
  const char* verbose = hvx_env_value("HVX_2D_VERBOSE");
  return verbose && std::strcmp(verbose, "2") == 0;
}

bool to_stderr() { return level2() || hvx_env_on("HVX_2D_DIAG"); }

// Waits while the toolkit keeps running.
void wait_dispatching(long ms, int pass_ms) {
  // The deadline is in microseconds and is checked once per pass, so the wait can overrun by about
  // one pass. Handlers run during it and may close windows, so callers must read shared state
  // again afterwards.
  int64_t end = hvx_2d_now_us() + static_cast<int64_t>(ms) * 1000;
  while (hvx_2d_now_us() < end) {
    if (hvx_gtk_toolkit_ready()) hvx_gtk_process_pending();
    hvx_2d_sleep_ms(pass_ms);
  }
}

// GTK may not be called from a signal handler, so this only raises a flag.
void on_sigusr2(int) { g_sigusr2_pending = 1; }

void install_sigusr2() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = on_sigusr2;
  // System calls that the signal interrupts are restarted where the system supports it, so
  // toggling the pause does not make the program's own reads fail.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR2, &action, nullptr);
}

void show_pause_state() {
  if (g_log_window.window) gtk_window_set_title(GTK_WINDOW(g_log_window.window), g_log_window.paused ? kPausedTitle : kTitle);
}

// Runs for clicks on the button. The signal path blocks it while it brings the button into line.
void on_pause_toggled(GtkToggleButton* button, gpointer) {
  g_log_window.paused = gtk_toggle_button_get_active(button);
  show_pause_state();
}

// With the pointers gone, the next log line opens a fresh window if one is still wanted. Its
// button starts released, so the pause ends here as well.
void on_window_destroy(GtkWidget*, gpointer) {
  g_log_window.window = g_log_window.view = g_log_window.pause_button = nullptr;
  g_log_window.text = nullptr;
  g_log_window.paused = false;
}

void opening_pause() {
  if (g_log_window.opening_pause_done) return;
  // Set before the wait, because the wait dispatches events: if the window is closed and reopened
  // meanwhile, no second pause begins.
  g_log_window.opening_pause_done = true;
  long ms = env_number("HVX_2D_DIAG_PAUSE_MS", 1, 0x7FFFFFFF);
  // The fallback variable counts seconds: "5" becomes 5000 ms. Its upper bound of 2147483 keeps
  // the product within 31 bits. Whichever variable is used, the wait ends after ten minutes at
  // most.
  if (ms == 0) ms = env_number("HVX_2D_DIAG_PAUSE", 1, 0x7FFFFFFF / 1000) * 1000;
  if (ms > 600000) ms = 600000;
  if (ms > 0) wait_dispatching(ms, 10);
}

void open_window() {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), kTitle);
  gtk_window_set_default_size(GTK_WINDOW(window), 560, 440);
  GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  GtkWidget* bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  gtk_container_set_border_width(GTK_CONTAINER(bar), 4);
  GtkWidget* button = gtk_toggle_button_new_with_label("Pause log (for screenshot / OBS)");
  gtk_widget_set_tooltip_text(button,
                              "Stops new lines in this window only. stderr still logs if "
                              "HVX_2D_DIAG is set.");
  gtk_box_pack_start(GTK_BOX(bar), button, FALSE, FALSE, 0);
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC,
                                 GTK_POLICY_AUTOMATIC);
  gtk_container_set_border_width(GTK_CONTAINER(scroller), 4);
  GtkWidget* view = gtk_text_view_new();
  gtk_text_view_set_editable(GTK_TEXT_VIEW(view), FALSE);
  gtk_text_view_set_monospace(GTK_TEXT_VIEW(view), TRUE);
  gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_CHAR);
  gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(view), FALSE);
  gtk_container_add(GTK_CONTAINER(scroller), view);
  gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(column), scroller, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(window), column);
  // The buffer belongs to the view, so no reference is taken. Carrying opening_pause_done over
  // keeps a reopened window from pausing the program again.
  g_log_window = LogWindow{window, view, gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), button, false,
                    g_log_window.opening_pause_done};
  if (hvx_env_on("HVX_2D_DIAG_START_PAUSED")) {
    // "toggled" is not connected yet, so the flag and the title have to be set by hand here.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(button), TRUE);
    g_log_window.paused = true;
    show_pause_state();
  }
  g_signal_connect(button, "toggled", G_CALLBACK(on_pause_toggled), nullptr);
  install_sigusr2();
  g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroy), nullptr);
  gtk_widget_show_all(window);
  // Comes last because it dispatches events: by now the window is shown, recorded in g_log_window,
  // and its destroy handler is in place.
  opening_pause();
}

void append_to_window(const char* line) {
  // The window opens with the first line that needs it. Until the toolkit is ready and a display
  // is open, lines for it are dropped, not kept for later.
  if (!g_log_window.window) {
    GdkDisplay* display = gdk_display_get_default();
    if (!hvx_gtk_toolkit_ready() || !display || gdk_display_is_closed(display)) return;
    open_window();
  }
  // Tested after open_window because its opening pause dispatches events, in which the user may
  // have paused the log or closed the window. Lines that come while paused are lost to this
  // window.
  if (g_log_window.paused || !g_log_window.text) return;
  hvx_gtk_text text(line);
  gtk_text_buffer_insert_at_cursor(g_log_window.text, text.c_str(), -1);
  int length = gtk_text_buffer_get_char_count(g_log_window.text);
  if (length > kTrimAbove) {
    GtkTextIter start, cut;
    gtk_text_buffer_get_start_iter(g_log_window.text, &start);
    // Offsets count characters, not bytes. At a length of 120500 the cut lies at 40500, so the
    // oldest 40500 characters go and the newest 80000 stay.
    gtk_text_buffer_get_iter_at_offset(g_log_window.text, &cut, length - kKeepChars);
    gtk_text_buffer_delete(g_log_window.text, &start, &cut);
  }
  gtk_text_view_scroll_mark_onscreen(GTK_TEXT_VIEW(g_log_window.view), gtk_text_buffer_get_insert(g_log_window.text));
}

}  // namespace

bool hvx_2d_diag_sink() { return level2() || hvx_env_on("HVX_2D_DIAG") || hvx_env_on("HVX_2D_DIAG_WINDOW"); }

// A line longer than 2047 bytes is cut, its newline included. Each output checks its own switch,
// so one line can go to both standard error and the window.
void hvx_2d_diag_logf(const char* format, ...) {
  if (!hvx_2d_diag_sink()) return;
  char line[2048];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (to_stderr()) std::fputs(line, stderr);
  if (hvx_env_on("HVX_2D_DIAG_WINDOW")) append_to_window(line);
  // The delay follows the output, so the line can be seen while the program is held. The toolkit
  // keeps running meanwhile, and values outside 1 to 3000 mean no delay.
  if (long delay = env_number("HVX_2D_DIAG_LINE_DELAY_MS", 1, 3000)) wait_dispatching(delay, 5);
}

// The window lifts the limit whatever the variable says. Otherwise unset gives 12, "5000" is
// clamped to 2000, and a negative number or text without digits gives 0, which is unlimited.
int hvx_2d_diag_click_limit() {
  if (hvx_env_on("HVX_2D_DIAG_WINDOW")) return 0;
  const char* text = hvx_env_value("HVX_2D_DIAG_CLICK_LIMIT");
  if (!text) return 12;
  long limit = std::strtol(text, nullptr, 10);
  return static_cast<int>(limit < 0 ? 0 : (limit > 2000 ? 2000 : limit));
}

bool hvx_2d_diag_count_click(hvx_2d_click_source source, unsigned* number) {
  if (!hvx_2d_diag_sink()) return false;
  unsigned& count = g_clicks[static_cast<int>(source)];
  int limit = hvx_2d_diag_click_limit();
  if (limit > 0) {
    // With a limit of 12, the twelfth press still passes, with count going from 11 to 12, and the
    // thirteenth is refused. A refusal leaves *number untouched.
    if (count >= static_cast<unsigned>(limit)) return false;
    ++count;
  }
  *number = count;
  return true;
}

void hvx_2d_diag_pump_if_wanted() {
  if (!hvx_gtk_toolkit_ready() || !(hvx_env_on("HVX_2D_DIAG_WINDOW") || g_log_window.window)) return;
  // Installed here as well as in open_window, so the signal is already caught before a first line
  // has opened the window. Its default action would end the process.
  if (hvx_env_on("HVX_2D_DIAG_WINDOW")) install_sigusr2();
  if (g_sigusr2_pending) {
    g_sigusr2_pending = 0;
    // The flag flips even without a window. The title and button follow only if they exist.
    g_log_window.paused = !g_log_window.paused;
    show_pause_state();
    if (g_log_window.pause_button) {
      // Setting the button emits "toggled", so the handler is blocked while the button is matched
      // to a state that has already been applied.
      g_signal_handlers_block_by_func(g_log_window.pause_button, reinterpret_cast<gpointer>(on_pause_toggled), nullptr);
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(g_log_window.pause_button), g_log_window.paused);
      g_signal_handlers_unblock_by_func(g_log_window.pause_button, reinterpret_cast<gpointer>(on_pause_toggled), nullptr);
    }
  }
  // The passes do not block, and their fixed number keeps a busy event queue from holding up the
  // caller.
  for (int i = 0; i < 64; ++i) g_main_context_iteration(nullptr, FALSE);
}

void hvx_2d_diag_destroy_window() {
  // The destroy signal runs on_window_destroy, which clears the pointer, so a second call does
  // nothing.
  if (g_log_window.window) gtk_widget_destroy(g_log_window.window);
}

void hvx_2d_diag_freeze_on_click() {
  if (long ms = env_number("HVX_2D_DIAG_FREEZE_ON_R1_MS", 1, 120000)) wait_dispatching(ms, 5);
}

bool hvx_2d_verbose() { return hvx_env_on("HVX_2D_VERBOSE"); }

void hvx_2d_hint_screen_open(int width, int height) {
  if (!hvx_2d_verbose()) return;
  std::fprintf(stderr,
               "hvx: CREATESCREEN: GTK window %dx%d \u2014 focus it and press a key to exit the "
               "loop.\n",
               width, height);
  // With full diagnostics already on standard error, the advice on how to switch them on would be
  // pointless.
  if (!to_stderr())
    std::fputs("hvx: 2D: more diagnostics: HVX_2D_DIAG=1 or HVX_2D_VERBOSE=2 "
               "(FLIP/GETKEYSTATE/buttons). Env name is HVX_2D_VERBOSE (leading H), not "
               "VX_2D_VERBOSE.\n",
               stderr);
}

void hvx_2d_hint_first_overlay(int32_t x, int32_t y, const char* text) {
  static bool hinted = false;
  // An empty text does not use up the one hint.
  if (hinted || !text[0] || !hvx_2d_verbose()) return;
  hinted = true;
  std::fprintf(stderr,
               "[WriteText %d,%d] %s (stderr logs first overlay only; FPS updates on-screen "
               "after a few frames)\n",
               x, y, text);
}

// Neither verbosity nor a first call is checked here; both are left to the caller.
void hvx_2d_hint_first_draw(int width, int height, int present_rects, bool has_text, bool direct,
                            const double clip[4], int surface_type) {
  std::fprintf(stderr, "hvx: 2D GTK draw: alloc=%dx%d present_rects=%d has_text=%d (%s)\n", width,
               height, present_rects, has_text ? 1 : 0,
               direct ? "HVX_2D_DIRECT_DRAW: paint to widget cairo_t"
                      : "ARGB32 offscreen + SOURCE blit to widget cairo_t");
  std::fprintf(stderr, "hvx: 2D GTK draw: pre-draw cairo clip %.0f,%.0f \u2014 %.0f,%.0f surface_type=%d\n",
               clip[0], clip[1], clip[2], clip[3], surface_type);
}
