#include "saver/verse_of_the_day.h"

#include <cassert>

#include "calendar/liturgical_year.h"
#include "platform/calendar_date.h"
#include "saver/form1.h"
#include "saver/settings_dialog.h"
#include "verses/verse_file.h"
#include "verses/verse_lists.h"

namespace kvelo {

void PickVerse(TForm1& f) {
  assert(f.VerseIndex >= 1 && "the timeline sets VerseIndex before the first pick");
  const CivilDate today = f.Application.Rt.Today();
  const LiturgicalDate day = ComputeLiturgicalDate(Wrap16(today.Day), Wrap16(today.Month), Wrap16(today.Year));
  f.SeasonName = day.SeasonName;
  f.FeastName = day.FeastName;
  const TMemo& list = f.Form2->VerseMemo(ListForSeason(f.SeasonName));
  const int32_t lines = list.LineCount();
  f.DayVerses[0] = lines > 0 ? list.Line(DateSerial(today) % lines) : ShortString();
  f.VerseCount = 1;
  // A verse file that cannot be read leaves the previous verse on show.
  if (f.UseVerseFile && !ReadVerseFile(f)) return;
  if (f.VerseIndex > f.VerseCount) f.VerseIndex = 1;
  f.CurrentVerse = f.DayVerses[static_cast<size_t>(f.VerseIndex) - 1];
  f.VerseIndex = Wrap16(f.VerseIndex + 1);
}

bool ReadVerseFile(TForm1& f) {
  const VerseFileResult r = ReadVerseFileFor(f.Application.Rt.ProgramDirectory + kVerseFileName, f.Application.Rt.Today());
  // Verses read before a failure stay stored, as they were read one by one.
  for (int i = 0; i < r.Count; ++i) f.DayVerses[static_cast<size_t>(i)] = r.Verses[i];
  if (r.Count > 0) f.VerseCount = Wrap16(r.Count);
  return r.Ok;
}

}  // namespace kvelo
