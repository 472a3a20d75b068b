// The day's verses as the saver would choose them: the list verse at the
// day's date serial, replaced by the day's block of the verse file when the
// file has one with a verse that counts.
#include "verses/verses_for_day.h"

#include "calendar/liturgical_year.h"
#include "platform/memo.h"
#include "verses/verse_file.h"

namespace kvelo {

DayListChoice ChooseListVerse(const CivilDate& day, const std::function<const TMemo&(VerseList)>& memo_of) {
  DayListChoice choice;
  choice.Day = ComputeLiturgicalDate(Wrap16(day.Day), Wrap16(day.Month), Wrap16(day.Year));
  choice.List = ListForSeason(choice.Day.SeasonName);
  const TMemo& list = memo_of(choice.List);
  if (list.LineCount() > 0) {
    choice.Line = ListLineForDay(day, list.LineCount());
    choice.Verse = list.Line(choice.Line);
  }
  return choice;
}

VersesForDayResult VersesForDay(const CivilDate& day, const std::string& verse_file) {
  VersesForDayResult result;
  TMemo list;
  const DayListChoice choice = ChooseListVerse(day, [&list](VerseList which) -> const TMemo& {
    LoadVerseList(list, which);
    return list;
  });
  result.Day = choice.Day;
  result.List = choice.List;
  if (choice.Line >= 0) {
    result.ListLine = choice.Line;
    result.Verses.push_back(choice.Verse);
  }
  if (verse_file.empty()) return result;
  const VerseFileResult file = ReadVerseFileFor(verse_file, day);
  if (!file.Ok) {
    result.Ok = false;
    result.Error = file.Error;
    result.Verses.clear();
    return result;
  }
  if (file.Count > 0) {
    result.FromVerseFile = true;
    result.Verses.assign(file.Verses, file.Verses + file.Count);
  }
  return result;
}

const char* VerseListTitle(VerseList list) {
  switch (list) {
    case VerseList::General: return "Memo1 (general)";
    case VerseList::Lent: return "MemoPos (Lent)";
    case VerseList::EasterSeason: return "MemoVel (Easter season)";
    case VerseList::ChristmasSeason: return "MemoVan (Christmas season)";
  }
  return "Memo1 (general)";
}

}  // namespace kvelo
