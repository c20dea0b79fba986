// The console driver on Linux: the program in a child on a new
// pseudo-terminal, its bytes decoded by a small model of the terminal's
// screen (text, cursor moves, erases and the alternate screen).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "contract/console/console_driver.h"
#include "support/terminal_child.h"

namespace hvxtest::console {

namespace {

// The size TerminalChild gives its terminal.
constexpr int rows = 30;
constexpr int columns = 100;

class ScreenModel {
 public:
  ScreenModel() : main_(blank()), alternate_(blank()) {}

  void feed(const std::string& bytes) {
    for (unsigned char byte : bytes) take(byte);
  }

  std::u32string text_at(int row, int column, int length) const {
    std::u32string text;
    for (int c = column; c < column + length && c < columns; ++c) text += screen()[row][c];
    return text;
  }

 private:
  using Cells = std::vector<std::u32string>;
  static Cells blank() { return Cells(rows, std::u32string(columns, U' ')); }
  Cells& screen() { return on_alternate_ ? alternate_ : main_; }
  const Cells& screen() const { return on_alternate_ ? alternate_ : main_; }

  void take(unsigned char byte) {
    if (!sequence_.empty()) return sequence_byte(byte);
    if (pending_utf8_ > 0) return continue_utf8(byte);
    if (byte == 0x1B) {
      sequence_ = "\033";
    } else if (byte == '\r') {
      column_ = 0;
    } else if (byte == '\n') {
      line_feed();
    } else if (byte == '\b') {
      if (column_ > 0) --column_;
    } else if (byte >= 0xC0) {
      pending_utf8_ = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
      code_point_ = byte & (0x3F >> pending_utf8_);
    } else if (byte >= 0x80) {
      put(U'\uFFFD');
    } else if (byte >= 0x20) {
      put(byte);
    }
  }

  void continue_utf8(unsigned char byte) {
    if ((byte & 0xC0) != 0x80) {
      pending_utf8_ = 0;
      put(U'\uFFFD');
      return take(byte);
    }
    code_point_ = code_point_ << 6 | (byte & 0x3F);
    if (--pending_utf8_ == 0) put(code_point_);
  }

  void put(char32_t character) {
    if (column_ >= columns) {
      column_ = 0;
      line_feed();
    }
    screen()[row_][column_++] = character;
  }

  void line_feed() {
    if (row_ + 1 < rows) {
      ++row_;
      return;
    }
    Cells& cells = screen();
    cells.erase(cells.begin());
    cells.emplace_back(columns, U' ');
  }

  void sequence_byte(unsigned char byte) {
    sequence_ += static_cast<char>(byte);
    if (sequence_.size() == 2 && byte != '[') {
      sequence_.clear();
      return;
    }
    if (sequence_.size() > 2 && byte >= 0x40 && byte <= 0x7E) {
      control(sequence_.substr(2, sequence_.size() - 3), static_cast<char>(byte));
      sequence_.clear();
    }
  }

  static std::vector<int> numbers(const std::string& parameters) {
    std::vector<int> values;
    std::string part;
    for (char c : parameters + ";") {
      if (c == ';') {
        values.push_back(part.empty() ? 0 : std::atoi(part.c_str()));
        part.clear();
      } else if (c != '?') {
        part += c;
      }
    }
    return values;
  }

  static int clamp(int value, int high) { return value < 0 ? 0 : value > high ? high : value; }

  void control(const std::string& parameters, char final_byte) {
    const std::vector<int> values = numbers(parameters);
    const bool private_mode = !parameters.empty() && parameters[0] == '?';
    if (private_mode && values[0] == 1049 && (final_byte == 'h' || final_byte == 'l')) {
      on_alternate_ = final_byte == 'h';
      if (on_alternate_) alternate_ = blank();
    } else if (final_byte == 'H') {
      // Row and column count from 1; 0 means 1.
      row_ = clamp(values[0] - 1, rows - 1);
      column_ = clamp((values.size() > 1 ? values[1] : 1) - 1, columns - 1);
    } else if (final_byte == 'J' && values[0] == 2) {
      screen() = blank();
    } else if (final_byte == 'K' && column_ < columns) {
      screen()[row_].replace(column_, std::u32string::npos, columns - column_, U' ');
    }
  }

  Cells main_;
  Cells alternate_;
  bool on_alternate_ = false;
  int row_ = 0;
  int column_ = 0;
  std::string sequence_;
  int pending_utf8_ = 0;
  char32_t code_point_ = 0;
};

std::string utf8(const std::u32string& text) {
  std::string bytes;
  for (char32_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | c >> 6);
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | c >> 12);
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

}  // namespace

struct ConsoleRun::Impl {
  explicit Impl(const Program& program) : child(program.body) {}

  // The terminal's bytes so far into the model.
  void read_screen(int timeout_ms) {
    child.wait_until([](const std::string&) { return false; }, timeout_ms);
    feed_new_output();
  }
  void feed_new_output() {
    model.feed(child.output().substr(fed));
    fed = child.output().size();
  }

  TerminalChild child;
  ScreenModel model;
  std::size_t fed = 0;
  int status = -1;
};

ConsoleRun::ConsoleRun(const Program& program, bool) : impl_(std::make_unique<Impl>(program)) {}

ConsoleRun::~ConsoleRun() = default;

bool ConsoleRun::started() const { return impl_->child.pid() > 0 || impl_->status != -1; }

// "\n" is the Enter key, which a terminal sends as a carriage return.
void ConsoleRun::type(std::string_view keys) {
  std::string bytes(keys);
  std::replace(bytes.begin(), bytes.end(), '\n', '\r');
  impl_->child.type(bytes);
}

std::string ConsoleRun::text_at(int row, int column, int length) {
  impl_->read_screen(0);
  return utf8(impl_->model.text_at(row - 1, column - 1, length));
}

bool ConsoleRun::shows(int row, int column, std::string_view text, int timeout_ms) {
  const std::string wanted(text);
  const int length = static_cast<int>(text.size());
  for (int waited = 0;; waited += 20) {
    impl_->read_screen(20);
    const std::string seen = utf8(impl_->model.text_at(row - 1, column - 1, length));
    if (seen.compare(0, wanted.size(), wanted) == 0) return true;
    if (waited >= timeout_ms) return false;
  }
}

bool ConsoleRun::running() {
  if (impl_->status != -1) return false;
  impl_->status = impl_->child.wait_exit(0);
  impl_->feed_new_output();
  return impl_->status == -1;
}

int ConsoleRun::exit_code(int timeout_ms) {
  if (impl_->status == -1) impl_->status = impl_->child.wait_exit(timeout_ms);
  impl_->feed_new_output();
  const int status = impl_->status;
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The child is forked at the program's body: nothing to tell.
void program_began() {}

std::string printed_to_pipe(const char* translation, const std::function<void()>& calls,
                            const std::string& input) {
  int out[2];
  int in[2];
  if (pipe(out) != 0 || pipe(in) != 0) return "no pipe";
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    close(in[1]);
    dup2(out[1], STDOUT_FILENO);
    dup2(in[0], STDIN_FILENO);
    const int null_device = open("/dev/null", O_WRONLY);
    dup2(null_device, STDERR_FILENO);
    // A terminal type alone does not ask for translation.
    setenv("TERM", "xterm", 1);
    if (translation) {
      setenv("HVX_CP437_UTF8", translation, 1);
    } else {
      unsetenv("HVX_CP437_UTF8");
    }
    calls();
    std::fflush(stdout);
    _exit(0);
  }
  close(out[1]);
  close(in[0]);
  [[maybe_unused]] const ssize_t written = write(in[1], input.data(), input.size());
  close(in[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  waitpid(pid, nullptr, 0);
  return text;
}

}  // namespace hvxtest::console
