// kvelo-tool day --json: the date block of a day and its verse as one JSON
// object on one line, for a status bar, a desktop widget or a login message.
#pragma once
#include <string>

#include "platform/calendar_date.h"
#include "platform/graphics_types.h"
#include "platform/short_string.h"
#include "verses/verses_for_day.h"

namespace kvelo {

// The lines of the day's date block as the saver draws them.
struct DateBlockLines {
  CivilDate Date;
  ShortString Weekday;
  ShortString Feast;
  ShortString Season;  // empty on Holy Saturday, as on the screen
  TColor Colour = clWhite;
};

// Prints {"date", "weekday", "feast", "season", "colour" ("#rrggbb"), "text"
// and "reference" of the first pass's verse, "verses" (every pass's, in
// order, each with its text and reference), "source" (the list's name or the
// verse file's path), "from_verse_file"} on one line and returns 0. A verse
// file that cannot be read prints nothing on stdout, says so on stderr and
// returns 1.
int PrintDayJson(const DateBlockLines& block, const VersesForDayResult& verses, const std::string& verse_file);

}  // namespace kvelo
