/* Date and time as text, millisecond clocks, random numbers and the
   language's arithmetic helpers. */
#ifndef HALVEX_DATETIME_H
#define HALVEX_DATETIME_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The local date as a new heap string; null or "" picture: dd-MM-yyyy. */
/// DATE$: the local date as a new heap string, never freed by the library. Picture letters: dddd/ddd day name, dd/d day, MMMM/MMM month name, MM/M month, yyyy/yy/y year; 'quoted' text is copied; other bytes as they are (at most 255 bytes).
/// @param picture the date's picture; null or "": dd-MM-yyyy
/// @return The date text.
/// @bad "" when the local date cannot be had.
/// @example const char* today = DATE$("dddd, d MMMM yyyy");
const char* DATE$(const char* picture);
/// Same as `DATE$`.
/// @param picture the date's picture; null or "": dd-MM-yyyy
/// @return The date text as a new heap string.
/// @example const char* today = date$(NULL);
const char* date$(const char* picture);
/* hh:mm:ss in one buffer overwritten by each call. */
/// TIME$: the local time.
/// @return "hh:mm:ss" in one buffer overwritten by each call; "" when the time cannot be had.
/// @example const char* now = hvx_time_string();
const char* hvx_time_string(void);

/// A millisecond clock for timing.
/// @return Linux: milliseconds of the time of day (wall clock) truncated to 32 bits; Windows: the system's tick count. 0 when the clock cannot be read.
/// @example int32_t start = MILLISECS();
int32_t MILLISECS(void);
/// Accepted for compiled programs; answers 0.
/// @return 0.
/// @example int32_t t = hvx_millisecs();
int32_t hvx_millisecs(void);
#ifndef _WIN32
/* Wall-clock milliseconds truncated to 32 bits (the system's own on Windows). */
/// Milliseconds of the wall clock truncated to 32 bits, as `MILLISECS`.
/// @return The milliseconds; 0 when the clock cannot be read.
/// @differs Windows: the system's own call.
/// @example uint32_t t = GetTickCount();
uint32_t GetTickCount(void);
#endif

/* Passed as the upper bound when only one bound is given. */
#define HVX_RAND_ONE_BOUND ((int32_t)0x80000000)
/// RAND: a whole random number, from an unseeded generator (every run repeats the sequence). One bound n (b = `HVX_RAND_ONE_BOUND`): 0 .. n - 1; two bounds: from the smaller to the larger, both included.
/// @param a the only bound, or one of two
/// @param b the other bound, or `HVX_RAND_ONE_BOUND`
/// @return The number; 0 for one bound of 0 or less.
/// @example int32_t die = RAND(1, 6);
int32_t RAND(int32_t a, int32_t b);
/// RND: a random fraction: b = 0 and a > 0 gives 0 .. a; otherwise a value between a and b (both included).
/// @param a a bound
/// @param b the other bound, or 0
/// @return The number; the smaller bound when both are equal.
/// @example double x = RND(0.0, 1.0);
double RND(double a, double b);

/// SIN of an angle in radians.
/// @return The sine.
/// @example double s = hvx_sin(1.0);
double hvx_sin(double radians);
/// COS of an angle in radians.
/// @return The cosine.
/// @example double c = hvx_cos(1.0);
double hvx_cos(double radians);
/// TAN of an angle in radians.
/// @return The tangent.
/// @example double t = hvx_tan(1.0);
double hvx_tan(double radians);
/// ATN: the arc tangent in radians.
/// @return The angle.
/// @example double a = ATAN(1.0);
double ATAN(double value);
/// Sine in single precision.
/// @return The sine.
/// @example float s = FSIN(1.0f);
float FSIN(float radians);
/// Cosine in single precision.
/// @return The cosine.
/// @example float c = FCOS(1.0f);
float FCOS(float radians);
/// Arc tangent in single precision, in radians.
/// @return The angle.
/// @example float a = FATAN(1.0f);
float FATAN(float value);
/// Sine of an angle in degrees.
/// @return The sine; FSIND(90) is 1.
/// @example float s = FSIND(90.0f);
float FSIND(float degrees);
/// Cosine of an angle in degrees.
/// @return The cosine.
/// @example float c = FCOSD(60.0f);
float FCOSD(float degrees);
/// The largest whole number not above the value.
/// @return It, as a double; FLOOR(-2.5) is -3.
/// @example double f = FLOOR(-2.5);
double FLOOR(double value);
/// The smallest whole number not below the value.
/// @return It, as a double; CEIL(-2.5) is -2, CEIL(-0.5) is -0.0.
/// @example double c = CEIL(-2.5);
double CEIL(double value);

/* A new heap copy of "". */
/// Accepted for compiled programs: a new heap copy of "".
/// @param ignored not read
/// @return A heap "".
/// @example const char* s = AND(0);
const char* AND(int32_t ignored);

#ifdef __cplusplus
}
#endif

#endif
