// The season of the church year and the feast of a day, as two Czech texts
// for their readers (the verse chooser, the date block, the day listing).
#pragma once
#include <cstdint>

#include "platform/arithmetic.h"
#include "platform/short_string.h"

namespace kvelo {

// A day of the church year; either text is empty where the day has none.
struct LiturgicalDate {
  ShortString SeasonName;  // "doba postní", ... or empty in ordinary time
  ShortString FeastName;   // "Vánoce", ... or empty on most days
};

// The season texts (Windows-1250).
extern const ShortString kLent;             // "doba postní"
extern const ShortString kEasterSeason;     // "doba velikonoční"
extern const ShortString kAdvent;           // "doba adventní"
extern const ShortString kChristmasSeason;  // "doba vánoční"
extern const ShortString kHolySaturday;     // "Bílá  sobota", two spaces

LiturgicalDate ComputeLiturgicalDate(Int day, Int month, Int year);
LiturgicalDate ComputeLiturgicalDay(int32_t day_number);

}  // namespace kvelo
