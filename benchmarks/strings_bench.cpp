// The string pools against std::string: a game loop building a status line
// each frame, and slicing. Allocations per iteration are counted.
#include <benchmark/benchmark.h>
#include <halvex/strings.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> allocations{0};
}

#ifdef _WIN32
// The Windows C runtime cannot be interposed; std::string's blocks are
// counted, the library's (plain malloc, on its heap paths only) are not.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// The blocks come from the malloc above, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
#pragma GCC diagnostic pop
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
#else
// Every heap block of the process, the library's and std::string's alike.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}
}
#endif

namespace {

// Reports heap blocks taken per iteration of the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations) {}
  ~AllocationCounter() {
    state_.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(allocations - start_), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long start_;
};

const char* const lives_text = "3";
const char* const level_text = "12";

// Five concatenations of short texts and one number per frame, the line
// assigned to a string variable.
void BM_GameLoopLine_Pools(benchmark::State& state) {
  const char* status = hvx_empty_str;
  double score = 0;
  AllocationCounter counter(state);
  for (auto _ : state) {
    const char* line = hvx_append("Score: ", hvx_str(score, 0));
    line = hvx_append(line, " Lives: ");
    line = hvx_append(line, lives_text);
    line = hvx_append(line, " Level: ");
    status = hvx_append(line, level_text);
    benchmark::DoNotOptimize(status);
    score += 10;
  }
}
BENCHMARK(BM_GameLoopLine_Pools);

// The same line the way C++ code usually writes it.
void BM_GameLoopLine_StdString(benchmark::State& state) {
  std::string status;
  long long score = 0;
  AllocationCounter counter(state);
  for (auto _ : state) {
    status = "Score: " + std::to_string(score) + " Lives: " + lives_text + " Level: " + level_text;
    benchmark::DoNotOptimize(status.data());
    score += 10;
  }
}
BENCHMARK(BM_GameLoopLine_StdString);

// std::string at its best: one variable reused, its capacity kept.
void BM_GameLoopLine_StdStringReused(benchmark::State& state) {
  std::string status;
  long long score = 0;
  AllocationCounter counter(state);
  for (auto _ : state) {
    status.clear();
    status += "Score: ";
    status += std::to_string(score);
    status += " Lives: ";
    status += lives_text;
    status += " Level: ";
    status += level_text;
    benchmark::DoNotOptimize(status.data());
    score += 10;
  }
}
BENCHMARK(BM_GameLoopLine_StdStringReused);

std::string sample_text(std::size_t length) {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
  return text;
}

// Left, middle and right halves of a text of range(0) bytes.
void BM_Slices_Pools(benchmark::State& state) {
  const std::string text = sample_text(static_cast<std::size_t>(state.range(0)));
  const int32_t half = static_cast<int32_t>(state.range(0) / 2);
  AllocationCounter counter(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(hvx_left(text.c_str(), half));
    benchmark::DoNotOptimize(hvx_mid(text.c_str(), half / 2 + 1, half));
    benchmark::DoNotOptimize(hvx_right(text.c_str(), half));
  }
}
BENCHMARK(BM_Slices_Pools)->Arg(16)->Arg(64)->Arg(1024);

void BM_Slices_StdSubstr(benchmark::State& state) {
  const std::string text = sample_text(static_cast<std::size_t>(state.range(0)));
  const std::size_t half = static_cast<std::size_t>(state.range(0) / 2);
  AllocationCounter counter(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.substr(0, half));
    benchmark::DoNotOptimize(text.substr(half / 2, half));
    benchmark::DoNotOptimize(text.substr(text.size() - half));
  }
}
BENCHMARK(BM_Slices_StdSubstr)->Arg(16)->Arg(64)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
