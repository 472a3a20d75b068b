#include "verses/verse_of_the_day.h"

#include <cassert>

#include "calendar/liturgical_year.h"
#include "saver/form1.h"
#include "verses/settings_dialog.h"
#include "verses/verse_file.h"

namespace kvelo {

VerseList ListForSeason() {
  if (SeasonName == kEasterSeason) return VerseList::EasterSeason;
  if (SeasonName == kChristmasSeason) return VerseList::ChristmasSeason;
  if (SeasonName == kLent) return VerseList::Lent;
  return VerseList::General;  // Advent and ordinary time
}

void PickVerse(TForm1& f) {
  assert(f.VerseIndex >= 1 && "the timeline sets VerseIndex before the first pick");
  const CivilDate today = f.Application.Rt.Today();
  ComputeLiturgicalDate(Wrap16(today.Day), Wrap16(today.Month), Wrap16(today.Year));
  const TMemo& list = f.Form2->VerseMemo(ListForSeason());
  const int32_t lines = list.LineCount();
  f.DayVerses[0] = lines > 0 ? list.Line(DateSerial(today) % lines) : ShortString();
  f.VerseCount = 1;
  // A verse file that cannot be read leaves the previous verse on show.
  if (f.UseVerseFile && !ReadVerseFile(f)) return;
  if (f.VerseIndex > f.VerseCount) f.VerseIndex = 1;
  f.CurrentVerse = f.DayVerses[static_cast<size_t>(f.VerseIndex) - 1];
  f.VerseIndex = Wrap16(f.VerseIndex + 1);
}

}  // namespace kvelo
