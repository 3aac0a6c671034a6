#pragma once

#include <string>

#include "runtime/Object.h"

namespace gx {

// A point in time, held as milliseconds since 1970-01-01 00:00 UTC.
class Date : public Object {
 public:
  explicit Date(double time = 0) : time_(time) {}
  // A local date and time (month 0 to 11, as the C library counts), through
  // the system's time zone rules.
  static double localTime(int year, int month, int day, int hour, int minute, int second);
  static double now();

  double getTime() const { return time_; }
  // "YYYY-MM-DD hh:mm:ss" in local time.
  std::string toString() const override;

 private:
  double time_;
};

}  // namespace gx
