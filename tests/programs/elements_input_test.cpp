// The memory game played as a user plays it: real clicks on its tiles and
// buttons, with the deal known in advance because RAND is never seeded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <halvex.h>

#include "core/program_state.h"
#include "support/child_process.h"
#include "support/gtk_session.h"
#include "support/wait.h"
#include "support/x11_display.h"

extern "C" void __halvex_program_start(void);

namespace {

namespace x11 = hvxtest::x11;

constexpr int kTiles = 16;

// The first deal, drawn the way the game draws it from an untouched RAND;
// worked out in a child process so that this process's sequence stays fresh.
std::vector<int> expected_first_deal() {
  hvxtest::ChildResult child = hvxtest::run_in_child([] {
    int used[118] = {};
    int deal[8] = {};
    for (int& slot : deal) {
      bool found = false;
      for (int draw = 0; draw < 81; ++draw) {
        if (found) continue;
        int n = RAND(0, 117);
        if (!used[n]) used[n] = 1, slot = n, found = true;
      }
    }
    int face[kTiles];
    for (int i = 0; i < kTiles; ++i) face[i] = deal[i / 2];
    for (int t = 0; t < 81; ++t) {
      int a = RAND(0, 15);
      int b = RAND(0, 15);
      std::swap(face[a], face[b]);
    }
    for (int f : face) std::printf("%d ", f);
    return 0;
  });
  std::istringstream in(child.out);
  std::vector<int> faces;
  for (int f; in >> f;) faces.push_back(f);
  return faces;
}

class Game {
 public:
  explicit Game(std::vector<int> faces) : faces_(std::move(faces)) {}

  int32_t window() const { return g_main_window_handle; }
  GtkWidget* widget(int32_t id) const {
    return static_cast<GtkWidget*>(hvx_lookup_control_widget(window(), id));
  }
  std::string tile(int index) const {
    GtkWidget* button = widget(index + 1);
    const char* label = button ? gtk_button_get_label(GTK_BUTTON(button)) : nullptr;
    return label ? label : "";
  }
  std::string text(int32_t id) const {
    char* text = GetControlText(window(), id);
    std::string copy = text;
    free(text);
    return copy;
  }
  bool wait(const std::function<bool()>& condition, int timeout_ms = 5000) const {
    return hvxtest::wait_until(condition, timeout_ms, hvxtest::gtk::pump);
  }
  void settle(int ms) const { hvxtest::pump_for(ms, hvxtest::gtk::pump); }

  Window x_window() const { return x11::window_of(gtk_widget_get_toplevel(widget(1))); }
  void click(int32_t id) const {
    GtkWidget* w = widget(id);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(w, gtk_widget_get_toplevel(w), 0, 0, &x, &y);
    x11::click(x_window(), x + gtk_widget_get_allocated_width(w) / 2,
               y + gtk_widget_get_allocated_height(w) / 2);
  }
  bool face_down(int index) const { return tile(index) == "?"; }
  bool all_face_down() const {
    for (int i = 0; i < kTiles; ++i)
      if (!face_down(i)) return false;
    return true;
  }
  // Turns a tile by a real click and waits until it shows its element.
  bool turn(int index) const {
    click(index + 1);
    return wait([&] { return !face_down(index); });
  }
  // The face text shows the element's atomic number on its second line.
  bool shows_its_element(int index) const {
    std::string number = "\n" + std::to_string(faces_[index] + 1) + " ";
    return tile(index).find(number) != std::string::npos;
  }
  // Tile index pairs holding the same element, in tile order.
  std::vector<std::pair<int, int>> pairs() const {
    std::map<int, int> first;
    std::vector<std::pair<int, int>> result;
    for (int i = 0; i < kTiles; ++i) {
      auto it = first.find(faces_[i]);
      if (it == first.end()) first[faces_[i]] = i;
      else result.emplace_back(it->second, i);
    }
    return result;
  }
  int faces() const { return static_cast<int>(faces_.size()); }
  int face(int index) const { return faces_[index]; }

 private:
  std::vector<int> faces_;
};

Game* g_game = nullptr;

void expect_fresh_deal(const Game& game) {
  EXPECT_TRUE(game.all_face_down());
  EXPECT_EQ(game.text(310), "Moves  00");
  EXPECT_EQ(game.text(311), "Time  00:00");
  EXPECT_EQ(game.text(312), "Pairs found  0 / 8");
  EXPECT_EQ(game.text(304), "Select two tiles to reveal a pair");
}

void play(const Game& game) {
  expect_fresh_deal(game);
  EXPECT_EQ(game.text(317), "Made by the Halvex developers");

  std::vector<std::pair<int, int>> pairs = game.pairs();
  ASSERT_EQ(pairs.size(), 8u) << "every dealt element lies under exactly two tiles";
  auto [a, a_twin] = pairs[0];
  auto [b, b_twin] = pairs[1];
  (void)b_twin;

  // A first tile turns; the same tile clicked again changes nothing.
  ASSERT_TRUE(game.turn(a));
  EXPECT_TRUE(game.shows_its_element(a)) << game.tile(a);
  game.click(a + 1);
  game.settle(150);
  EXPECT_EQ(game.text(310), "Moves  00");

  // A mismatch is held face up, ignores a third tile, then turns back.
  ASSERT_TRUE(game.turn(b));
  EXPECT_TRUE(game.shows_its_element(b));
  EXPECT_EQ(game.text(310), "Moves  01");
  game.click(a_twin + 1);
  game.settle(150);
  EXPECT_TRUE(game.face_down(a_twin)) << "clicks are ignored while a mismatch is held";
  EXPECT_TRUE(game.wait([&] { return game.face_down(a) && game.face_down(b); }, 2600))
      << "the mismatch turns back within two seconds";
  EXPECT_TRUE(game.wait([&] { return game.text(311) != "Time  00:00"; }, 2500))
      << "the clock runs once a tile was turned";

  // Every pair, found in turn.
  for (size_t p = 0; p < pairs.size(); ++p) {
    ASSERT_TRUE(game.turn(pairs[p].first));
    ASSERT_TRUE(game.turn(pairs[p].second));
    std::string found = "Pairs found  " + std::to_string(p + 1) + " / 8";
    EXPECT_TRUE(game.wait([&] { return game.text(312) == found; })) << game.text(312);
  }
  EXPECT_EQ(game.text(310), "Moves  09");
  EXPECT_EQ(game.text(304), "Table complete");
  for (int i = 0; i < kTiles; ++i) EXPECT_TRUE(game.shows_its_element(i)) << i;
  std::string stopped = game.text(311);
  game.settle(1300);
  EXPECT_EQ(game.text(311), stopped) << "the clock stops with the eighth pair";
  game.click(a + 1);
  game.settle(100);
  EXPECT_EQ(game.text(310), "Moves  09") << "matched tiles ignore clicks";

  // "Play again" and "New game" both deal afresh.
  game.click(202);
  EXPECT_TRUE(game.wait([&] { return game.text(304) == "Select two tiles to reveal a pair"; }));
  expect_fresh_deal(game);
  ASSERT_TRUE(game.turn(0));
  game.click(201);
  EXPECT_TRUE(game.wait([&] { return game.all_face_down(); }));
  expect_fresh_deal(game);
}

// Waits, without blocking the program's loop, until the window has been
// shown at its place; then plays.
gboolean run_script(gpointer) {
  GtkWidget* tile = g_game->widget(1);
  int x = -1, y = -1;
  if (!tile || !gtk_widget_get_mapped(tile) || !x11::origin(g_game->x_window(), &x, &y) || x < 0)
    return G_SOURCE_CONTINUE;
  play(*g_game);
  x11::request_close(g_game->x_window());
  return G_SOURCE_REMOVE;
}

TEST(Elements, PlaysAWholeGameThroughRealClicks) {
  Game game(expected_first_deal());
  ASSERT_EQ(game.faces(), kTiles);
  g_game = &game;
  hvx_init(0, nullptr);
  g_timeout_add(100, run_script, nullptr);
  __halvex_program_start();
  EXPECT_EQ(hvx_window_closed(game.window()), 1) << "the program closes its window and returns";
}

}  // namespace
