// The rows both list view benchmarks fill: a name, a phone number and a
// birthday for each of 10,000 people.
#pragma once

#include <string>
#include <vector>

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

}  // namespace hvxbench
