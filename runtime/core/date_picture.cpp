/*
 * Walks the picture from left to right, handing each quote to the literal copier and any other
 * byte to the field writer. Each returns how many picture bytes it used, at least one, so the walk
 * advances and ends at the NUL. Both append through one bounded text object, which keeps the
 * output terminated after every step.
 */
#include "core/date_picture.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const month_names[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const char* const day_names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

// Appends to a fixed buffer, silently cutting what does not fit.
class date_text {
 public:
  explicit date_text(char* out) : out_(out) { out_[0] = '\0'; }

  void bytes(const char* text, std::size_t count) {
    // The used count does not exceed the capacity, so this subtraction cannot wrap; the NUL has
    // its own byte beyond the capacity.
    const std::size_t room = hvx_date_text_capacity - used_;
    if (count > room) count = room;
    std::memcpy(out_ + used_, text, count);
    used_ += count;
    out_[used_] = '\0';
  }
  void text(const char* text) { bytes(text, std::strlen(text)); }
  void number(const char* format, int value) {
    // Large enough for a 32-bit int with its sign and NUL.
    char digits[16];
    const int count = std::snprintf(digits, sizeof digits, format, value);
    bytes(digits, static_cast<std::size_t>(count));
  }
  // The full name, or its first three letters.
  void name(const char* full, bool abbreviated) {
    bytes(full, abbreviated ? 3 : std::strlen(full));
  }

 private:
  char* out_;
  std::size_t used_ = 0;
};

// Needs a non-NUL first byte; the picture's NUL then differs from it and stops the run.
std::size_t run_length(const char* at, std::size_t longest) {
  std::size_t run = 1;
  while (run < longest && at[run] == at[0]) ++run;
  return run;
}

// The double remainder keeps the index within 0 to 6 even for negative input: -1 becomes 6,
// Saturday.
const char* day_name(const hvx_local_time& date) { return day_names[(date.weekday % 7 + 7) % 7]; }

const char* month_name(const hvx_local_time& date) {
  // Months count from 1, so month 3 gives index 2, March; month 0 wraps to 11, December.
  return month_names[((date.month - 1) % 12 + 12) % 12];
}

// Day (d) and month (M) fields: 4 full name, 3 short name, 2 padded, 1 plain.
void name_or_number(date_text& out, std::size_t run, const char* name, int number) {
  if (run >= 3) {
    out.name(name, run == 3);
  } else {
    out.number(run == 2 ? "%02d" : "%d", number);
  }
}

// Writes the field the run at picture starts; returns the bytes it used.
std::size_t field(date_text& out, const char* picture, const hvx_local_time& date) {
  // Runs are capped at four, so "ddddd" gives the full day name followed by the plain day number.
  const std::size_t run = run_length(picture, 4);
  switch (picture[0]) {
    case 'd':
      name_or_number(out, run, day_name(date), date.day);
      return run;
    case 'M':
      name_or_number(out, run, month_name(date), date.month);
      return run;
    case 'y':
      if (run == 4) {
        out.number("%04d", date.year);
        return 4;
      }
      // Three letters count as a pair and a single: in 2005, "yyy" writes "05" and then "5".
      out.number(run >= 2 ? "%02d" : "%d", date.year % 100);
      return run >= 2 ? 2 : 1;
    default:
      out.bytes(picture, 1);
      return 1;
  }
}

// Copies the literal after an opening quote; returns the bytes it used.
std::size_t literal(date_text& out, const char* after_quote) {
  const char* close = std::strchr(after_quote, '\'');
  const std::size_t count =
      close ? static_cast<std::size_t>(close - after_quote) : std::strlen(after_quote);
  out.bytes(after_quote, count);
  // Counts the opening quote, the text and the closing quote if there is one: for 'at' that is 1 +
  // 2 + 1 = 4.
  return 1 + count + (close ? 1 : 0);
}

}  // namespace

void hvx_format_date(const char* picture, const hvx_local_time& date, char* out) {
  date_text text(out);
  while (*picture) {
    picture += *picture == '\'' ? literal(text, picture + 1) : field(text, picture, date);
  }
}
