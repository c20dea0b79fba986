// Opening generated files through the library in a test's own folder.
#pragma once

#include <halvex/files.h>

#include <cstdlib>
#include <string>

#include "temp_folder.h"

namespace hvxtest {

// The handle of a file written with the given bytes and opened in mode.
inline void* open_with(const std::string& path, const std::string& bytes, const char* mode) {
  write_bytes(path, bytes);
  void* file = nullptr;
  if (hvx_openfile(&file, path.c_str(), mode) != 0) return nullptr;
  return file;
}

// Sets or removes an environment variable on both builds.
inline void set_env(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");
#else
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}

// Restores a variable's value at the end of a test.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    const char* value = std::getenv(name);
    had_ = value != nullptr;
    if (had_) value_ = value;
  }
  ~EnvGuard() { set_env(name_, had_ ? value_.c_str() : nullptr); }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

 private:
  const char* name_;
  bool had_;
  std::string value_;
};

}  // namespace hvxtest
