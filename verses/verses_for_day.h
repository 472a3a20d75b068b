// The verses the saver shows on a given day, without a saver: the same
// choice as the verse of the day makes (season, list, date serial, then the
// verse file), for the companion tool and for scripts.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "calendar/liturgical_year.h"
#include "platform/calendar_date.h"
#include "platform/short_string.h"
#include "verses/verse_lists.h"

namespace kvelo {

// The day's verse from the lists, as the saver's verse of the day and the
// companion tool both choose it: the day's season and feast, the list the
// season selects, and the line of it (from 0; -1 for an empty list) that the
// day's date serial picks. `memo_of` gives the list as the caller holds it.
struct DayListChoice {
  LiturgicalDate Day;
  VerseList List = VerseList::General;
  int Line = -1;
  ShortString Verse;  // empty for an empty list
};
DayListChoice ChooseListVerse(const CivilDate& day, const std::function<const TMemo&(VerseList)>& memo_of);

struct VersesForDayResult {
  LiturgicalDate Day;                   // the day's season and feast
  VerseList List = VerseList::General;  // the list the day's season selects
  int ListLine = 0;                     // of the list verse, from 0
  bool FromVerseFile = false;           // the verse file has verses for the day
  bool Ok = true;                       // false: the verse file cannot be read
  std::string Error;
  std::vector<ShortString> Verses;  // in the order of the passes
};

// `verse_file` empty: the lists only. A verse file that is not a regular
// file, or is larger than kMaxVerseFileBytes, is not Ok.
VersesForDayResult VersesForDay(const CivilDate& day, const std::string& verse_file);

// "Memo1 (general)", "MemoPos (Lent)", ...
const char* VerseListTitle(VerseList list);

}  // namespace kvelo
