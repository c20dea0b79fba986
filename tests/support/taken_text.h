// Texts the library hands over to the caller, who frees them.
#pragma once

#include <cstdlib>
#include <string>

namespace hvxtest {

// A copy of the handed-over text, which is freed; "(null)" for none.
inline std::string take(char* text) {
  std::string copy = text ? text : "(null)";
  std::free(text);
  return copy;
}

}  // namespace hvxtest
