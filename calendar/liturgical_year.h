// The season of the church year and the feast of a day, left as two Czech
// texts for their readers (the verse chooser and the date block), who call
// ComputeLiturgicalDate first and then read SeasonName and FeastName.
#pragma once
#include <cstdint>

#include "platform/arithmetic.h"
#include "platform/short_string.h"

namespace kvelo {

// Held for the whole run; emptied and refilled by every computation. The
// date block also empties SeasonName on Holy Saturday.
extern ShortString SeasonName;
extern ShortString FeastName;

// The season texts (Windows-1250).
extern const ShortString kLent;            // "doba postní"
extern const ShortString kEasterSeason;    // "doba velikonoční"
extern const ShortString kAdvent;          // "doba adventní"
extern const ShortString kChristmasSeason; // "doba vánoční"
extern const ShortString kHolySaturday;    // "Bílá  sobota", two spaces

void ComputeLiturgicalDate(Int day, Int month, Int year);
void ComputeLiturgicalDay(int32_t day_number);

}  // namespace kvelo
