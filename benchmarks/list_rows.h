// The rows both list view benchmarks fill (a name, a phone number and a
// birthday for each of 10,000 people), and the library's way of filling them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <halvex/controls.h>

namespace hvxbench {

inline constexpr int kRows = 10000;

struct Row {
  std::string name, phone, born;
};

inline const std::vector<Row>& rows() {
  static const std::vector<Row> all = [] {
    std::vector<Row> made;
    for (int i = 0; i < kRows; ++i)
      made.push_back({"Person " + std::to_string(i), "555-" + std::to_string(1000 + i % 9000),
                      std::to_string(1 + i % 28) + "-0" + std::to_string(1 + i % 9) + "-1980"});
    return made;
  }();
  return all;
}

// Clears the list and fills it with every row: an insert, then two cells.
inline void fill_through_library(int32_t window, int32_t list) {
  CONTROLCMD(window, list, 0, 0, 0, nullptr);
  for (int i = 0; i < kRows; ++i) {
    const Row& row = rows()[static_cast<std::size_t>(i)];
    CONTROLCMD(window, list, 3, i, reinterpret_cast<intptr_t>(row.name.c_str()), nullptr);
    CONTROLCMD(window, list, 5, i, 1, const_cast<char*>(row.phone.c_str()));
    CONTROLCMD(window, list, 5, i, 2, const_cast<char*>(row.born.c_str()));
  }
}

}  // namespace hvxbench
