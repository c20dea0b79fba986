// Names table cases after what they hold: the case as it prints (its PrintTo),
// cut down to the letters, digits and underscores a test name may have.
// A sign reads "minus", an empty text "empty"; a case that comes out like an
// earlier one of its table gets its index too.
//   INSTANTIATE_TEST_SUITE_P(Table, Val, ::testing::Values(...), hvxtest::CaseName());
// gives Table/Val.ReadsTheLeadingNumber/minus12_5e1xyz for "  -12.5e1xyz".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace hvxtest {

inline std::string case_name(const std::string& printed) {
  std::string name;
  bool separate = false;
  for (size_t i = 0; i < printed.size(); ++i) {
    const auto c = static_cast<unsigned char>(printed[i]);
    std::string word;
    if (std::isalnum(c)) {
      word = static_cast<char>(c);
    } else if (c == '-' && i + 1 < printed.size() &&
               std::isalnum(static_cast<unsigned char>(printed[i + 1])) &&
               (i == 0 || !std::isalnum(static_cast<unsigned char>(printed[i - 1])))) {
      word = "minus";
    } else if (c == '"' && i + 1 < printed.size() && printed[i + 1] == '"') {
      word = "empty";
      ++i;
    } else {
      separate = true;
      continue;
    }
    if (separate && !name.empty()) name += '_';
    separate = false;
    name += word;
  }
  return name.empty() ? "empty" : name;
}

// The names given so far to the cases of the table being named: the test
// framework names one table's cases in turn, from index 0.
inline std::set<std::string>& names_taken() {
  static std::set<std::string> taken;
  return taken;
}

struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    if (info.index == 0) names_taken().clear();
    std::string name = case_name(::testing::PrintToString(info.param));
    if (!names_taken().insert(name).second) name += "_" + std::to_string(info.index);
    names_taken().insert(name);
    return name;
  }
};

}  // namespace hvxtest
