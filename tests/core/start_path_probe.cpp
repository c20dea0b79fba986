// Writes the start directory and its wide copy, one number per character,
// into the file named by its argument: a program for the start path tests
// to copy and run elsewhere.
#include <halvex/system.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 3;
  std::fputs(hvx_getstartpath(), out);
  std::fputc('\n', out);
  for (const wchar_t* at = GETSTARTPATHW(); *at; ++at) {
    std::fprintf(out, "%u ", static_cast<unsigned>(*at));
  }
  std::fclose(out);
  return 0;
}
