// The verse of the day: a line of the list that today's season selects, at
// the position today's date serial gives, or up to seven verses of the
// user's verse file for today, shown in turn in successive passes.
#pragma once
#include "platform/calendar_date.h"
#include "verses/verse_lists.h"

namespace kvelo {

class TForm1;

void PickVerse(TForm1& f);
// The list SeasonName selects (ComputeLiturgicalDate must have run).
VerseList ListForSeason();

}  // namespace kvelo
