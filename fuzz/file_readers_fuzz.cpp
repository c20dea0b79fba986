// Fuzz target for the file readers: the input becomes a file, read in one
// of the ways a program reads files, chosen by the first byte.
#include <halvex/files.h>

#include <halvex/strings.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The file each input is written to, removed when the run ends.
struct InputFile {
  const std::string path = "/tmp/halvex-fuzz-" + std::to_string(getpid()) + ".bin";
  ~InputFile() { std::remove(path.c_str()); }
};

void read_lines(void* file) {
  // Each line is the program's to free, as it would with hvx_delete.
  while (const char* line = hvx_read_line_str(file)) {
    if (line != hvx_empty_str) hvx_delete(const_cast<char*>(line));
  }
}

void read_numbers(void* file) {
  int32_t value = 0;
  while (hvx_read_line_int(file, &value) > 0 || !hvx_eof(file)) {
  }
}

void read_blocks(void* file, int32_t length) {
  char block[300];
  while (hvx_read(file, block, length) == 0) {
  }
}

void read_whole(void* file) {
  static char buffer[64000];
  while (!hvx_eof(file)) hvx_file_read(file, buffer);
}

void read_records(void* file, int32_t length) {
  char record[300];
  for (int32_t number = -1; number < 40; ++number) GET(file, number, record, length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const InputFile input;
  const std::string& path = input.path;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return 0;
  std::fwrite(data + 1, 1, size - 1, out);
  std::fclose(out);
  void* file = nullptr;
  if (hvx_openfile(&file, path.c_str(), (data[0] & 0x80) ? "r+" : "r") != 0) return 0;
  const int32_t length = data[0] & 0x3f;  // includes 0 and 1
  switch (data[0] % 5) {
    case 0: read_lines(file); break;
    case 1: read_numbers(file); break;
    case 2: read_blocks(file, length); break;
    case 3: read_whole(file); break;
    default: read_records(file, length); break;
  }
  hvx_closefile(file);
  hvx_closefile(file);
  return 0;
}
