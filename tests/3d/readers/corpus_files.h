// The shared corpus of real model, texture and map files.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hvxtest {

inline std::string corpus_path(const std::string& name) {
  return std::string(HALVEX_CORPUS_DIR) + "/3d/" + name;
}

inline std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hvxtest
