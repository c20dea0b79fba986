// Files against the C library's own paths in the same run: line reading
// against getline and strdup, records against pwrite and pread.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <halvex/files.h>
#include <halvex/strings.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Two comparisons run on generated files in /tmp: reading a large text file line by line, and
// writing then reading back fixed-length records. The text file is made once, on first use, and
// shared by both line readers; the record benchmarks each make their own file and remove it after
// the loop. Opening and closing are inside the timed loops on both sides.
constexpr long lines_file_bytes = 50L * 1024 * 1024;
constexpr int record_count = 100000;
constexpr int record_length = 64;

// The process id in the name keeps two runs at the same time from using one file.
std::string bench_path(const char* name) {
  return "/tmp/halvex-bench-" + std::to_string(getpid()) + "-" + name;
}

// A file written once by fill, removed when the run ends.
class GeneratedFile {
 public:
  // The file is closed before the constructor returns, so buffered text has been written out by
  // the time a reader gets the path.
  GeneratedFile(std::string path, void (*fill)(std::FILE* out)) : path_(std::move(path)) {
    std::FILE* out = std::fopen(path_.c_str(), "wb");
    fill(out);
    std::fclose(out);
  }
  ~GeneratedFile() { std::remove(path_.c_str()); }
  // A copy would remove the same path a second time, possibly while the other object still needs
  // it.
  GeneratedFile(const GeneratedFile&) = delete;
  GeneratedFile& operator=(const GeneratedFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void write_short_lines(std::FILE* out) {
  // Stops after the line that reaches the limit, so the file is longer than lines_file_bytes by
  // less than one line. The byte rates below use the constant and leave that excess out.
  for (long written = 0, line = 0; written < lines_file_bytes; ++line) {
    written += std::fprintf(out, "line %ld of the file\n", line);
  }
}

// 50 MB of short lines, written once per run.
const std::string& lines_file() {
  static const GeneratedFile file(bench_path("lines.txt"), write_short_lines);
  return file.path();
}

void BM_ReadLineStr(benchmark::State& state) {
  const std::string& path = lines_file();
  for (auto _ : state) {
    void* file = nullptr;
    hvx_openfile(&file, path.c_str(), "r");
    long lines = 0;
    // A null result ends the loop. The caller owns each returned line, and releasing it is part of
    // the measured cost.
    while (const char* line = hvx_read_line_str(file)) {
      hvx_delete(const_cast<char*>(line));
      ++lines;
    }
    hvx_closefile(file);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * lines_file_bytes);
}

void BM_GetlineStrdup(benchmark::State& state) {
  const std::string& path = lines_file();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // getline allocates this buffer and grows it as needed, so one buffer serves the whole file
    // and is freed once at the end.
    char* buffer = nullptr;
    std::size_t capacity = 0;
    long lines = 0;
    for (ssize_t length; (length = getline(&buffer, &capacity, file)) >= 0;) {
      if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = '\0';
      // Copying and freeing each line matches the separate string per line that the library hands
      // out.
      std::free(strdup(buffer));
      ++lines;
    }
    std::free(buffer);
    std::fclose(file);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * lines_file_bytes);
}

// PUT of every record, then GET of every record; the mode is the argument.
void BM_PutGet(benchmark::State& state, const char* mode) {
  const std::string path = bench_path("records.bin");
  char record[record_length];
  std::memset(record, 'r', sizeof record);
  for (auto _ : state) {
    void* file = nullptr;
    hvx_openfile(&file, path.c_str(), mode);
    // Records are numbered from 1 here, while the loops in BM_PwritePread count from 0 because
    // they compute byte offsets: n = 2 there starts at byte 128.
    for (int n = 1; n <= record_count; ++n) PUT(file, n, record, record_length);
    for (int n = 1; n <= record_count; ++n) GET(file, n, record, record_length);
    hvx_closefile(file);
    benchmark::DoNotOptimize(record);
  }
  std::remove(path.c_str());
  // A record counts twice, once written and once read, which makes 200000 items a pass.
  state.SetItemsProcessed(state.iterations() * record_count * 2);
}

void BM_PwritePread(benchmark::State& state) {
  const std::string path = bench_path("records-posix.bin");
  char record[record_length];
  std::memset(record, 'r', sizeof record);
  for (auto _ : state) {
    // O_TRUNC empties the file at the start of each pass, as the "w+" mode does for BM_PutGet.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    for (int n = 0; n < record_count; ++n) {
      benchmark::DoNotOptimize(pwrite(fd, record, record_length, off_t{n} * record_length));
    }
    for (int n = 0; n < record_count; ++n) {
      benchmark::DoNotOptimize(pread(fd, record, record_length, off_t{n} * record_length));
    }
    close(fd);
  }
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * record_count * 2);
}

}  // namespace

BENCHMARK(BM_ReadLineStr)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GetlineStrdup)->Unit(benchmark::kMillisecond)->Repetitions(5);
// The name w_plus labels this case in the results and "w+" is passed as mode. Another mode needs
// to allow both writing and reading, since one handle does both.
BENCHMARK_CAPTURE(BM_PutGet, w_plus, "w+")->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PwritePread)->Unit(benchmark::kMillisecond)->Repetitions(5);

BENCHMARK_MAIN();
