// Trigonometry, rounding and the language's small arithmetic helpers.
#include <halvex/datetime.h>
#include <halvex/strings.h>

#include <cmath>

namespace {
constexpr double radians_per_degree = 0.017453292519943295;
}

extern "C" {

double hvx_sin(double radians) { return std::sin(radians); }
double hvx_cos(double radians) { return std::cos(radians); }
double hvx_tan(double radians) { return std::tan(radians); }
double ATAN(double value) { return std::atan(value); }

float FSIN(float radians) { return std::sin(radians); }
float FCOS(float radians) { return std::cos(radians); }
float FATAN(float value) { return std::atan(value); }

float FSIND(float degrees) {
  return static_cast<float>(std::sin(static_cast<double>(degrees) * radians_per_degree));
}
float FCOSD(float degrees) {
  return static_cast<float>(std::cos(static_cast<double>(degrees) * radians_per_degree));
}

// Both keep the sign of zero and return large and non-finite values as
// they are.
double FLOOR(double value) { return std::floor(value); }
double CEIL(double value) { return std::ceil(value); }

const char* AND(int32_t) { return hvx_str_dup(""); }
}
