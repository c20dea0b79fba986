// Texts the library hands over to the caller, who frees them.
#pragma once

#include <cstdlib>
#include <string>
#include <type_traits>

namespace hvxtest {

// A copy of the handed-over text, which is freed; "(null)" for none.
inline std::string take(char* text) {
  std::string copy = text ? text : "(null)";
  std::free(text);
  return copy;
}

// Calls an entry point for its effect, freeing the text it hands over where
// the interface hands one over (some do on one system only).
template <typename Entry, typename... Args>
void call(Entry entry, Args... args) {
  if constexpr (std::is_void_v<decltype(entry(args...))>)
    entry(args...);
  else
    std::free(entry(args...));
}

}  // namespace hvxtest
