// The Czech names of the days of the week, as the date block and the day
// listing show them.
#pragma once
#include "platform/short_string.h"

namespace kvelo {

// "neděle" .. "sobota" by day of the week, 1 = Sunday.
const ShortString& WeekdayName(int day_of_week);

}  // namespace kvelo
