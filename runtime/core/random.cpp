// Random numbers from the runtime library's generator, never seeded here,
// so every run draws the same sequence.
#include <halvex/datetime.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr uint64_t draw_range = uint64_t{RAND_MAX} + 1;

// A value in 0..span-1. Spans the generator covers in one draw take
// rand() mod span, keeping the sequence programs rely on; wider spans
// (anything above 32768 on Windows) combine draws so the top is reachable.
uint64_t draw_below(uint64_t span) {
  uint64_t value = static_cast<uint64_t>(std::rand());
  for (uint64_t covered = draw_range; covered < span; covered *= draw_range) {
    value = value * draw_range + static_cast<uint64_t>(std::rand());
  }
  return value % span;
}

double unit_draw() { return static_cast<double>(std::rand()) / RAND_MAX; }

}  // namespace

extern "C" int32_t RAND(int32_t a, int32_t b) {
  if (b == HVX_RAND_ONE_BOUND) {
    return a <= 0 ? 0 : static_cast<int32_t>(draw_below(static_cast<uint64_t>(a)));
  }
  if (a == b) return a;
  // The span is taken in 64 bits: INT32_MIN..INT32_MAX holds 2^32 values.
  const int64_t low = a < b ? a : b;
  const int64_t high = a < b ? b : a;
  const uint64_t offset = draw_below(static_cast<uint64_t>(high - low + 1));
  return static_cast<int32_t>(low + static_cast<int64_t>(offset));
}

extern "C" double RND(double a, double b) {
  if (b == 0 && a > 0) return a * unit_draw();
  const double low = a < b ? a : b;
  const double high = a < b ? b : a;
  if (high - low <= 0) return low;
  const double u = unit_draw();
  // A span wider than the largest double is drawn as a weighted mean of the
  // ends, which stays between them.
  if (std::isinf(high - low)) return low * (1 - u) + high * u;
  return low + (high - low) * u;
}
