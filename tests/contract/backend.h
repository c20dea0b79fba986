// Which back end a contract suite is built for, and the one way a family's
// differences table picks its column.
#pragma once

namespace hvxtest::contract {

enum class Backend { gtk, win32 };

#ifdef _WIN32
inline constexpr Backend kBackend = Backend::win32;
#else
inline constexpr Backend kBackend = Backend::gtk;
#endif

// A family's differences as {gtk, win32}; `mine` is this build's answer.
template <typename T>
struct Differs {
  T gtk;
  T win32;
  constexpr T mine() const { return kBackend == Backend::win32 ? win32 : gtk; }
};

}  // namespace hvxtest::contract
