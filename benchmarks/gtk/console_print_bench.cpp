// PRINT to a pipe against fwrite plus fflush of the same pieces: PRINT
// flushes after every call, so the baseline does too. Each iteration writes
// 100000 pieces, short items and line ends in turn; a thread drains the pipe.
// Run with --benchmark_enable_random_interleaving=true: the pipe's reader
// wakes the writer, and interleaving spreads that noise over both.
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <halvex/console.h>

#include <cstdio>
#include <thread>

namespace {

constexpr int pieces = 100000;
const char* const item = "GEMS 6";

// Standard output points at a pipe that a reader thread empties, for the
// lifetime of the object.
class OutputToPipe {
 public:
  OutputToPipe() {
    std::fflush(stdout);
    if (pipe(fds_) != 0) return;
    saved_ = dup(STDOUT_FILENO);
    dup2(fds_[1], STDOUT_FILENO);
    reader_ = std::thread([fd = fds_[0]] {
      char buffer[65536];
      while (read(fd, buffer, sizeof buffer) > 0) {
      }
    });
  }
  ~OutputToPipe() {
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(fds_[1]);
    reader_.join();
    close(fds_[0]);
  }

 private:
  int fds_[2] = {-1, -1};
  int saved_ = -1;
  std::thread reader_;
};

void BM_Print_Library(benchmark::State& state) {
  OutputToPipe output;
  for (auto _ : state) {
    for (int i = 0; i < pieces; i += 2) {
      hvx_print_str(item);
      hvx_print_newline();
    }
  }
  state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_Print_Library)->Unit(benchmark::kMillisecond)->Repetitions(9);

void BM_Print_FwriteFflush(benchmark::State& state) {
  OutputToPipe output;
  for (auto _ : state) {
    for (int i = 0; i < pieces; i += 2) {
      std::fwrite(item, 1, 6, stdout);
      std::fflush(stdout);
      std::fwrite("\n", 1, 1, stdout);
      std::fflush(stdout);
    }
  }
  state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_Print_FwriteFflush)->Unit(benchmark::kMillisecond)->Repetitions(9);

}  // namespace

BENCHMARK_MAIN();
