// CELLAR played in a terminal the test opens, as a player meets it: the
// room on the screen, moves by cursor key and by letter, Q ending the game,
// the name asked for and the closing line, and the terminal as before.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "terminal_bytes.h"
#include "support/terminal_child.h"

namespace {

using hvxtest::TerminalChild;
using hvxtest::visible;

// Just enough of a terminal to see where characters land: cursor
// positioning, erasing, carriage return and line feed, UTF-8 characters.
class Screen {
 public:
  static constexpr int rows = 30;
  static constexpr int columns = 100;

  explicit Screen(const std::string& bytes)
      : cells_(rows + 1, std::vector<std::string>(columns + 1, " ")) {
    for (std::size_t i = 0; i < bytes.size();) i = feed(bytes, i);
  }

  std::string at(int row, int column) const { return cells_[row][column]; }

  std::string line(int row) const {
    std::string text;
    for (int column = 1; column <= columns; ++column) text += cells_[row][column];
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  // Row and column of the first cell showing the text, or {0, 0}.
  std::pair<int, int> find(const std::string& shown) const {
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= columns; ++column) {
        if (cells_[row][column] == shown) return {row, column};
      }
    }
    return {0, 0};
  }

 private:
  std::size_t feed(const std::string& bytes, std::size_t i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 27 && i + 1 < bytes.size() && bytes[i + 1] == '[') return control(bytes, i + 2);
    if (byte == '\r') column_ = 1;
    if (byte == '\n' && row_ < rows) ++row_;
    if (byte < 0x20) return i + 1;
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    put(bytes.substr(i, length));
    return i + length;
  }

  std::size_t control(const std::string& bytes, std::size_t i) {
    std::vector<int> numbers{0};
    bool have_number = false;
    for (; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c >= '0' && c <= '9') {
        numbers.back() = numbers.back() * 10 + (c - '0');
        have_number = true;
      } else if (c == ';') {
        numbers.push_back(0);
      } else if (c != '?' && c != '-') {
        break;
      }
    }
    if (i >= bytes.size()) return i;
    const char final_byte = bytes[i];
    if (final_byte == 'H') {
      row_ = have_number && numbers[0] > 0 ? numbers[0] : 1;
      column_ = numbers.size() > 1 && numbers[1] > 0 ? numbers[1] : 1;
    } else if (final_byte == 'J' && numbers[0] == 2) {
      clear();
    } else if (final_byte == 'K') {
      for (int column = column_; column <= columns; ++column) cells_[row_][column] = " ";
    } else if (final_byte == 'l' && numbers[0] == 1049) {
      clear();  // back to the ordinary screen, which the test's terminal left empty
    }
    return i + 1;
  }

  void put(const std::string& shown) {
    if (row_ >= 1 && row_ <= rows && column_ >= 1 && column_ <= columns) {
      cells_[row_][column_] = shown;
    }
    if (column_ < columns) ++column_;
  }

  void clear() {
    for (auto& row : cells_) row.assign(columns + 1, " ");
  }

  std::vector<std::vector<std::string>> cells_;
  int row_ = 1;
  int column_ = 1;
};

std::string status_line(const TerminalChild& game) { return Screen(game.output()).line(17); }

bool player_at(const TerminalChild& game, int row, int column) {
  return Screen(game.output()).at(row, column) == "@";
}

TEST(CellarGame, PlaysThroughATerminal) {
  TerminalChild game(HVX_CELLAR_EXE);
  ASSERT_TRUE(game.wait_until([](const std::string& out) {
    return Screen(out).line(17) == "GEMS 0  MOVES 0  LIVES 3";
  })) << visible(game.output());

  const Screen room(game.output());
  EXPECT_EQ(room.line(1), "CELLAR");
  // Code page 437 box bytes reach the terminal as UTF-8.
  for (const char* box : {"\xE2\x95\x94", "\xE2\x95\x90", "\xE2\x95\x97", "\xE2\x95\x91",
                          "\xE2\x95\x9A", "\xE2\x95\x9D"}) {
    EXPECT_NE(game.output().find(box), std::string::npos) << visible(box);
  }
  EXPECT_EQ(room.at(2, 1), "\xE2\x95\x94");
  EXPECT_EQ(room.at(2, 40), "\xE2\x95\x97");
  EXPECT_EQ(room.at(9, 1), "\xE2\x95\x91");
  EXPECT_EQ(room.at(9, 40), "\xE2\x95\x91");
  EXPECT_EQ(room.at(16, 1), "\xE2\x95\x9A");
  EXPECT_EQ(room.at(16, 40), "\xE2\x95\x9D");
  const auto start = room.find("@");
  ASSERT_NE(start.first, 0);

  game.type("d");
  EXPECT_TRUE(game.wait_until([&](const std::string&) {
    return player_at(game, start.first, start.second + 1) &&
           status_line(game).find("MOVES 1  ") != std::string::npos;
  })) << status_line(game);
  EXPECT_EQ(Screen(game.output()).at(start.first, start.second), " ");

  game.type("\033[B");
  EXPECT_TRUE(game.wait_until([&](const std::string&) {
    return player_at(game, start.first + 1, start.second + 1) &&
           status_line(game).find("MOVES 2  ") != std::string::npos;
  })) << status_line(game);

  // Q overtakes the keys typed before it: the game ends after two moves.
  game.type("adQ");
  ASSERT_TRUE(game.wait_for("Your name? ")) << visible(game.output());
  game.type("Ann\n");
  ASSERT_TRUE(game.wait_for(" gems in 2 moves\r\n")) << visible(game.output());
  EXPECT_NE(game.output().find("Ann: "), std::string::npos);

  const int status = game.wait_exit();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(game.stty(), game.stty_at_start());
  EXPECT_FALSE(game.nonblocking());
}

}  // namespace
