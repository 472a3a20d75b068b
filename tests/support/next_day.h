// The day after a date, counted by the platform's validity rule alone, for
// tests that walk the calendar day by day: an independent count to hold the
// day numbers, the listings and the verse of the day against.
#pragma once
#include "platform/calendar_date.h"

namespace kvelo::testing {

inline CivilDate NextDay(CivilDate d) {
  ++d.Day;
  if (!IsValidDate(d)) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      ++d.Year;
    }
  }
  return d;
}

}  // namespace kvelo::testing
