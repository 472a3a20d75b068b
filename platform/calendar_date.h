// Today's date as the run time gives it: a civil date from a clock that the
// host supplies (the system clock, or a fixed day for tests and previews),
// its day of the week and its date serial.
#pragma once
#include <cstdint>
#include <string>

#include "platform/short_string.h"

namespace kvelo {

struct CivilDate {
  int Day = 1;
  int Month = 1;
  int Year = 2001;
  bool operator==(const CivilDate&) const = default;
};

bool IsValidDate(const CivilDate& date);  // proleptic Gregorian, years 1 .. 9999
// 1 = Sunday, 2 = Monday, ... 7 = Saturday, as the weekday names are
// numbered: the weekday of the date's day number (day_number.h) plus one.
int DayOfWeek(const CivilDate& date);
// Days counted from 1 January of year 1, that day being 1; the days before
// it are 0, -1, ... (a clock may be set to any year the system can tell).
// The day number from another epoch.
int64_t DateSerial(const CivilDate& date);
// a mod b in 0 .. b - 1 for b > 0, also for a negative a.
int64_t PositiveRemainder(int64_t a, int64_t b);
// "YYYY-MM-DD"; false for anything that is not a real date.
bool ParseIsoDate(const std::string& text, CivilDate& date);
std::string IsoDateText(const CivilDate& date);

// Today's date in the user's short date format (platform-specific).
ShortString ShortDateText(const CivilDate& date);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() const = 0;
  // Seeds the random generator when no fixed seed is given.
  virtual uint32_t SeedFromTime() const = 0;
};

// The local date of the system clock.
class SystemClock final : public Clock {
 public:
  CivilDate Today() const override;
  uint32_t SeedFromTime() const override;
};

// A clock that stays on the day it is set to; tests move it by hand.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(CivilDate date) : date_(date) {}
  void Set(CivilDate date) { date_ = date; }
  CivilDate Today() const override { return date_; }
  uint32_t SeedFromTime() const override { return 0; }

 private:
  CivilDate date_;
};

}  // namespace kvelo
