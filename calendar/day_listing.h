// The church year as a table for scripts: one line per day, tab-separated,
// "YYYY-MM-DD", the weekday, the feast and the season as the calendar gives
// them (so Holy Saturday keeps its Lent), in UTF-8. The format is stable.
#pragma once
#include <functional>
#include <string_view>

#include "platform/calendar_date.h"

namespace kvelo {

// Hands the lines of the days from `from` to `to` (valid dates, from <= to)
// to `write` in chunks of about a megabyte, whole lines each.
void ListDays(const CivilDate& from, const CivilDate& to, const std::function<void(std::string_view)>& write);

}  // namespace kvelo
