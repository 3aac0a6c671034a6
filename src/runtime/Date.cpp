/*
 * Converts between local calendar fields, the system clock and millisecond timestamps, and prints
 * a timestamp back in local time.
 */
#include "runtime/Date.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "runtime/Num.h"

namespace gx {

namespace {

// Pads on the left and never truncates: 7 at width 2 gives "07", while 12345 at width 4 stays
// whole.
std::string padded(int v, std::size_t width) {
  std::string s = formatInt(v);
  return s.size() < width ? std::string(width - s.size(), '0') + s : s;
}

}  // namespace

double Date::localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;  // let the zone rules decide
  return static_cast<double>(std::mktime(&t)) * 1000.0;
}

double Date::now() {
  using namespace std::chrono;
  return static_cast<double>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string Date::toString() const {
  // This must come before the cast below, since converting NaN or an out-of-range double to an
  // integer is undefined.
  if (!std::isfinite(time_) || std::fabs(time_) > 8.64e15) return "Invalid Date";
  // Floor keeps times before 1970 in the right second: -500 ms gives -1, where truncation would
  // give 0.
  std::time_t secs = static_cast<std::time_t>(std::floor(time_ / 1000.0));
  std::tm t{};
#ifdef _WIN32
  localtime_s(&t, &secs);
#else
  localtime_r(&secs, &t);
#endif
  return padded(t.tm_year + 1900, 4) + "-" + padded(t.tm_mon + 1, 2) + "-" + padded(t.tm_mday, 2) +
         " " + padded(t.tm_hour, 2) + ":" + padded(t.tm_min, 2) + ":" + padded(t.tm_sec, 2);
}

}  // namespace gx
