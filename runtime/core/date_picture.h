// The date picture language: dddd ddd dd d, MMMM MMM MM M, yyyy yy y and
// 'quoted literal text'; every other byte stands for itself.
#pragma once

#include <cstddef>

#include "core/wall_clock.h"

constexpr std::size_t hvx_date_text_capacity = 255;

// Writes the date as the picture shows it into out, which holds
// hvx_date_text_capacity bytes and the NUL; longer results are cut.
void hvx_format_date(const char* picture, const hvx_local_time& date, char* out);
