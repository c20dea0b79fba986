/* Date and time as text, millisecond clocks, random numbers and the
   language's arithmetic helpers. */
#ifndef HALVEX_DATETIME_H
#define HALVEX_DATETIME_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The local date as a new heap string; null or "" picture: dd-MM-yyyy. */
const char* DATE$(const char* picture);
const char* date$(const char* picture);
/* hh:mm:ss in one buffer overwritten by each call. */
const char* hvx_time_string(void);

int32_t MILLISECS(void);
int32_t hvx_millisecs(void);
#ifndef _WIN32
/* Wall-clock milliseconds truncated to 32 bits (the system's own on Windows). */
uint32_t GetTickCount(void);
#endif

/* Passed as the upper bound when only one bound is given. */
#define HVX_RAND_ONE_BOUND ((int32_t)0x80000000)
int32_t RAND(int32_t a, int32_t b);
double RND(double a, double b);

double hvx_sin(double radians);
double hvx_cos(double radians);
double hvx_tan(double radians);
double ATAN(double value);
float FSIN(float radians);
float FCOS(float radians);
float FATAN(float value);
float FSIND(float degrees);
float FCOSD(float degrees);
double FLOOR(double value);
double CEIL(double value);

/* A new heap copy of "". */
const char* AND(int32_t ignored);

#ifdef __cplusplus
}
#endif

#endif
