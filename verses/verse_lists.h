// The four verse lists built into the program (general, Lent, Easter season,
// Christmas season), one verse a line: text, " /", reference.
#pragma once
#include <string_view>

#include "platform/calendar_date.h"
#include "platform/short_string.h"

namespace kvelo {

class TMemo;

enum class VerseList { General, Lent, EasterSeason, ChristmasSeason };

// The list a season of the church year selects; Advent and ordinary time
// take the general list.
VerseList ListForSeason(const ShortString& season);

// The line of a list of `lines` lines (at least one) that shows on `day`:
// its date serial modulo the length, in 0 .. lines - 1 whatever the year.
int ListLineForDay(const CivilDate& day, int lines);

// The resource that holds a list, e.g. "memo1.txt".
std::string_view VerseListResource(VerseList list);
// Fills the memo with a built-in list.
void LoadVerseList(TMemo& memo, VerseList list);

}  // namespace kvelo
