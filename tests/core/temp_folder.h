// A fresh folder under the system's temporary folder for one test's
// generated files, removed with everything in it at the end.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace hvxtest {

class TempFolder {
 public:
  // Process ids are reused (quickly, under Wine), so a folder left by an
  // earlier process may carry this name: only a folder made here is taken.
  TempFolder() {
    static int serial = 0;
    const auto base = std::filesystem::temp_directory_path();
    std::error_code error;
    do {
      path_ = base / ("halvex-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    } while (!std::filesystem::create_directory(path_, error) && !error);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Whole-file helpers that never translate bytes.
inline void write_bytes(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

inline std::string read_bytes(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) bytes.append(block, n);
  std::fclose(file);
  return bytes;
}

}  // namespace hvxtest
