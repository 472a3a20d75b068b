// The day's verses as the saver would choose them: the list verse at the
// day's date serial, replaced by the day's block of the verse file when the
// file has one with a verse that counts.
#include "verses/verses_for_day.h"

#include "calendar/liturgical_year.h"
#include "platform/memo.h"
#include "platform/regular_file.h"
#include "platform/text_file.h"
#include "verses/verse_file.h"

namespace kvelo {

VersesForDayResult VersesForDay(const CivilDate& day, const std::string& verse_file) {
  VersesForDayResult result;
  result.Day = ComputeLiturgicalDate(Wrap16(day.Day), Wrap16(day.Month), Wrap16(day.Year));
  result.List = ListForSeason(result.Day.SeasonName);
  TMemo list;
  LoadVerseList(list, result.List);
  if (list.LineCount() > 0) {
    result.ListLine = ListLineForDay(day, list.LineCount());
    result.Verses.push_back(list.Line(result.ListLine));
  }
  if (verse_file.empty()) return result;
  // Opened as a regular file of bounded size: a FIFO or a device under the
  // name is refused at once rather than waited on or read forever.
  OpenedFile opened = OpenRegularFile(verse_file, kMaxVerseFileBytes);
  if (!opened.File) {
    result.Ok = false;
    result.Error = opened.Reason;
    result.Verses.clear();
    return result;
  }
  TextFile text;
  text.Open(std::move(opened.File));
  const VerseFileResult file = ReadVerseFileFrom(text, day);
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
    case VerseList::General:
      return "Memo1 (general)";
    case VerseList::Lent:
      return "MemoPos (Lent)";
    case VerseList::EasterSeason:
      return "MemoVel (Easter season)";
    case VerseList::ChristmasSeason:
      return "MemoVan (Christmas season)";
  }
  return "Memo1 (general)";
}

}  // namespace kvelo
