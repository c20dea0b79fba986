// The diagnostics a user switches on: the log lines on standard error, the
// log window with its pause (also by SIGUSR2) and its trimming.
#include <signal.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "screen2d/gtk/gtk_screen_diag.h"
#include "screen2d/screen_clock.h"
#include "screen_session.h"
#include "support/child_process.h"

namespace {

using namespace hvxtest::screen2d;
namespace x11 = hvxtest::x11;

// Splits at each newline and keeps the lines that begin with the prefix, without their newline. A
// last line that has no newline still counts, and empty text gives an empty list, so a test can
// compare counts directly.
std::vector<std::string> lines_starting(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
    start = end + 1;
  }
  return found;
}

// The session runs in a child process, so the environment variable and the screen stay out of the
// other tests and standard error can be read as a whole afterwards. A non-zero exit status names
// the step that failed.
TEST(Diagnostics, StderrLogsFlipsClicksPerSourcePromotionAndUnlock) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    setenv("HVX_2D_DIAG", "1", 1);
    if (!open_screen()) return 3;
    // With the FLIP after WritePixel this makes 47 flips, of which nine are logged: the first is
    // FLIP#1 and the ninth FLIP#45, so the later two leave no line.
    for (int i = 0; i < 46; ++i) FLIP(0);
    Window area = area_window();
    // Thirteen clicks against an expected twelve lines per source: the thirteenth must be dropped
    // by each of the three logs. The x positions run from 10 to 250, inside the 320-pixel screen.
    for (int i = 0; i < 13; ++i) {
      x11::click(area, 10 + 20 * i, 10);
      // Waits for the press to be seen before the next click is sent, so that clicks don't pile up
      // unprocessed.
      hvxtest::wait_until([] { return GETKEYSTATE(1) == 1; }, 2000);
    }
    WritePixel(1, 1, 0xFF);
    FLIP(0);
    // Nothing is written between lock and unlock, so the pixels_written=1 expected below can only
    // come from the single WritePixel above.
    LOCKBUFFER();
    UNLOCKBUFFER();
    return 0;
  });
  ASSERT_EQ(result.exit_status, 0);
  std::vector<std::string> flips = lines_starting(result.err, "hvx: 2D diag: FLIP#");
  // Stops the test on a wrong count, because flips[0] and flips[8] are read next.
  ASSERT_EQ(flips.size(), 9u) << result.err;
  EXPECT_EQ(flips[0].rfind("hvx: 2D diag: FLIP#1 filled_rects=0 sprites=0 fps=0 MOUSE=(", 0), 0u);
  EXPECT_EQ(flips[8].rfind("hvx: 2D diag: FLIP#45 ", 0), 0u);
  EXPECT_EQ(lines_starting(result.err, "hvx: 2D diag: button-press-event: btn1 MOUSE=(").size(), 12u);
  EXPECT_EQ(lines_starting(result.err, "hvx: 2D diag: GtkGesture: button1 pressed (n=").size(), 12u);
  EXPECT_EQ(lines_starting(result.err, "hvx: 2D diag: GDK filter: button1 PRESS (n=").size(), 12u);
  EXPECT_NE(result.err.find("hvx: 2D diag: GtkGesture: button1 pressed (n=12)\n"), std::string::npos);
  EXPECT_EQ(lines_starting(result.err, "hvx: 2D diag: GETKEYSTATE(1) #1 -> r=").size(), 1u);
  EXPECT_NE(result.err.find("hvx: 2D diag: promoted CPU raster 320x240 to present\n"), std::string::npos);
  EXPECT_NE(result.err.find("hvx: 2D diag: UNLOCKBUFFER pixels_written=1 raster=320x240\n"),
            std::string::npos);
}

TEST(Diagnostics, VerboseHintsAtOpeningAndFirstOverlay) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    setenv("HVX_2D_VERBOSE", "1", 1);
    if (!open_screen()) return 3;
    WriteText(4, 5, "");
    WriteText(4, 5, "SCORE 1");
    WriteText(4, 5, "SCORE 2");
    return flip_marked() ? 0 : 4;
  });
  ASSERT_EQ(result.exit_status, 0);
  for (const char* line :
       {"hvx: CREATESCREEN: GTK window 320x240 \u2014 focus it and press a key to exit the loop.\n",
        "hvx: 2D: more diagnostics: HVX_2D_DIAG=1 or HVX_2D_VERBOSE=2 (FLIP/GETKEYSTATE/buttons). "
        "Env name is HVX_2D_VERBOSE (leading H), not VX_2D_VERBOSE.\n",
        "[WriteText 4,5] SCORE 1 (stderr logs first overlay only; FPS updates on-screen after a "
        "few frames)\n",
        "hvx: 2D GTK draw: alloc=320x240 present_rects=0 has_text=0 (HVX_2D_DIRECT_DRAW: paint "
        "to widget cairo_t)\n",
        "hvx: 2D GTK draw: pre-draw cairo clip 0,0 \u2014 320,240 surface_type="})
    EXPECT_NE(result.err.find(line), std::string::npos) << line;
  EXPECT_EQ(result.err.find("SCORE 2"), std::string::npos);
}

// Finds the log window by the start of its title, which is the same whether the log is paused or
// running, then searches its widget tree with an explicit stack until a text view turns up. The
// buffer belongs to that view, so the caller must not free it; null means there is no such window
// or no view in it.
GtkTextBuffer* log_text() {
  for (GList* list = gtk_window_list_toplevels(), *item = list; item; item = item->next) {
    const char* title = gtk_window_get_title(GTK_WINDOW(item->data));
    if (title && std::string(title).rfind("Halvex 2D diagnostics", 0) == 0) {
      GtkWidget* view = nullptr;
      std::vector<GtkWidget*> stack{GTK_WIDGET(item->data)};
      while (!stack.empty() && !view) {
        GtkWidget* widget = stack.back();
        stack.pop_back();
        if (GTK_IS_TEXT_VIEW(widget)) view = widget;
        else if (GTK_IS_CONTAINER(widget)) {
          GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
          for (GList* c = children; c; c = c->next) stack.push_back(GTK_WIDGET(c->data));
          // Frees only the list cells; the child widgets still belong to their container.
          g_list_free(children);
        }
      }
      g_list_free(list);
      return view ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)) : nullptr;
    }
  }
  return nullptr;
}

// The string belongs to the window and may be replaced when the title changes, so callers compare
// it at once instead of keeping it. Without a log window the result is an empty string, never
// null, which makes it fit for building a std::string.
const char* log_title() {
  for (GList* list = gtk_window_list_toplevels(), *item = list; item; item = item->next) {
    const char* title = gtk_window_get_title(GTK_WINDOW(item->data));
    if (title && std::string(title).rfind("Halvex 2D diagnostics", 0) == 0) {
      g_list_free(list);
      return title;
    }
  }
  return "";
}

TEST(Diagnostics, TheLogWindowAloneWritesNothingToStderrPausesOnSigusr2AndTrims) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    setenv("HVX_2D_DIAG_WINDOW", "1", 1);
    if (!open_screen()) return 3;
    FLIP(0);
    GtkTextBuffer* text = log_text();
    if (!text) return 4;
    // The signal toggles the pause. The title is checked only after a further FLIP, here and when
    // resuming.
    raise(SIGUSR2);
    FLIP(0);
    if (std::string(log_title()) != "Halvex 2D diagnostics [log paused \u2014 capture ok]") return 5;
    int before = gtk_text_buffer_get_char_count(text);
    // These calls would normally be logged; while paused they must not add a single character to
    // the buffer.
    for (int i = 0; i < 5; ++i) GETKEYSTATE(1);
    if (gtk_text_buffer_get_char_count(text) != before) return 6;
    raise(SIGUSR2);
    FLIP(0);
    if (std::string(log_title()) != "Halvex 2D diagnostics (HVX_2D_DIAG_WINDOW)") return 7;
    // Each line is 190 characters with its newline, so 700 of them make 133000, above the upper
    // bound of 120000. The count passes only if old text was trimmed, and the lower bound of 80000
    // shows that the trim didn't empty the log.
    std::string line(189, 'x');
    for (int i = 0; i < 700; ++i) hvx_2d_diag_logf("%s\n", line.c_str());
    int count = gtk_text_buffer_get_char_count(text);
    return count <= 120000 && count >= 80000 ? 0 : 8;
  });
  EXPECT_EQ(result.exit_status, 0);
  // With only the window variable set, standard error must stay completely empty.
  EXPECT_EQ(result.err, "");
}

// Kept at namespace scope because the clock lambdas below have no captures and could not reach
// local variables.
int64_t g_fake_us = 0;
int64_t g_slept_ms = 0;

TEST(Diagnostics, TheOpeningPauseIsCappedAt600Seconds) {
  hvxtest::ChildResult result = hvxtest::run_in_child([] {
    setenv("HVX_2D_DIAG_WINDOW", "1", 1);
    setenv("HVX_2D_DIAG_PAUSE_MS", "900000", 1);
    if (!open_screen()) return 3;
    // Installed before the first log line, since the real pause would last ten minutes. Each fake
    // sleep moves the fake time forward too, so code that waits for the clock to advance also
    // finishes.
    hvx_2d_set_clock([] { return g_fake_us; },
                     [](int32_t ms) {
                       g_slept_ms += ms;
                       g_fake_us += static_cast<int64_t>(ms) * 1000;
                     });
    hvx_2d_diag_logf("first line\n");  // opens the window, then pauses once
    int64_t first = g_slept_ms;
    hvx_2d_diag_logf("second line\n");
    // The requested 900000 ms must be cut to 600000. The sleeps are summed, so it doesn't matter
    // whether the pause is one sleep or many short ones, and the second line must add none.
    return first == 600000 && g_slept_ms == first ? 0 : 4;
  });
  EXPECT_EQ(result.exit_status, 0);
}

}  // namespace
