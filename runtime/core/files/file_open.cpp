// Opening and closing files.
#include <halvex/files.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/files/file_handles.h"
#include "core/files/regular_file.h"

namespace {

constexpr std::size_t path_buffer_size = 4096;
constexpr std::size_t short_mode_limit = 7;

// R becomes "r", W "w"; every stream is binary, so that both builds read
// and write the same bytes (a mode naming "t" keeps its text mode).
std::string normalise_mode(const char* mode) {
  std::string normal = mode ? mode : "r";
  if (!normal.empty() && normal.size() <= short_mode_limit &&
      std::isupper(static_cast<unsigned char>(normal[0]))) {
    normal[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(normal[0])));
  }
  if (normal.find_first_of("bt") == std::string::npos) {
    const std::size_t letters_end = normal.find_first_not_of("rwax+");
    normal.insert(letters_end == std::string::npos ? normal.size() : letters_end, 1, 'b');
  }
  return normal;
}

std::string normalise_path(const char* path) {
  std::string normal = path;
  for (char& c : normal) {
    if (c == '\\') c = '/';
  }
  return normal;
}

int32_t refuse(const std::string& path, int error) {
  std::fprintf(stderr, "hvx_openfile: cannot open '%s' (%s)\n", path.c_str(),
               std::strerror(error));
  return -1;
}

}  // namespace

extern "C" int32_t hvx_openfile(void** variable, const char* path, const char* mode) {
  if (!variable || !path) return -1;
  const std::string normal_path = normalise_path(path);
  // A cut path would name another file, and "w" would empty it.
  if (normal_path.size() >= path_buffer_size) return refuse(normal_path, ENAMETOOLONG);
  const std::string normal_mode = normalise_mode(mode);
  std::FILE* stream = hvx_open_file_stream(normal_path.c_str(), normal_mode.c_str());
  if (!stream) return refuse(normal_path, errno);
  if (normal_mode[0] == 'w' || normal_mode[0] == 'a') std::setvbuf(stream, nullptr, _IONBF, 0);
  *variable = hvx_file_issue(stream);
  return 0;
}

extern "C" void hvx_closefile(void* file) {
  std::FILE* stream = hvx_file_retire(file);
  if (stream) std::fclose(stream);
}
