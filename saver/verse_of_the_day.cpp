#include "saver/verse_of_the_day.h"

#include <cassert>

#include "calendar/liturgical_year.h"
#include "platform/calendar_date.h"
#include "saver/form1.h"
#include "saver/settings_dialog.h"
#include "verses/verse_file.h"
#include "verses/verse_lists.h"

namespace kvelo {
namespace {

// The verse this pass shows, and which one the next pass shows.
void ShowNextDayVerse(TForm1& f) {
  if (f.VerseIndex > f.VerseCount) f.VerseIndex = 1;
  f.CurrentVerse = f.DayVerses[static_cast<size_t>(f.VerseIndex) - 1];
  f.VerseIndex = Wrap16(f.VerseIndex + 1);
}

// A file that cannot be read (gone, refused, unreadable, not answering)
// leaves the day's list verse, which PickVerse has stored as the only one:
// neither an empty verse at the start nor yesterday's after midnight.
VerseFileAnswer TakeVerseFileResult(TForm1& f, const VerseFileResult& r) {
  if (!r.Ok) return VerseFileAnswer::Failed;
  for (int i = 0; i < r.Count; ++i) f.DayVerses[static_cast<size_t>(i)] = r.Verses[i];
  if (r.Count > 0) f.VerseCount = Wrap16(r.Count);
  return VerseFileAnswer::Read;
}

}  // namespace

void PickVerse(TForm1& f) {
  assert(f.VerseIndex >= 1 && "the timeline sets VerseIndex before the first pick");
  assert(!f.VerseChoicePending && "a verse is picked while the last choice still waits for the verse file");
  const CivilDate today = f.Application.Rt.Today();
  const LiturgicalDate day = ComputeLiturgicalDate(Wrap16(today.Day), Wrap16(today.Month), Wrap16(today.Year));
  f.SeasonName = day.SeasonName;
  f.FeastName = day.FeastName;
  const TMemo& list = f.Form2->VerseMemo(ListForSeason(f.SeasonName));
  const int32_t lines = list.LineCount();
  f.DayVerses[0] = lines > 0 ? list.Line(ListLineForDay(today, lines)) : ShortString();
  f.VerseCount = 1;
  if (f.UseVerseFile) {
    switch (ReadVerseFile(f)) {
      case VerseFileAnswer::Read: break;
      case VerseFileAnswer::Failed: break;  // the list verse
      case VerseFileAnswer::Pending: return;  // CollectVerseFile finishes the choice
    }
  }
  ShowNextDayVerse(f);
}

VerseFileAnswer ReadVerseFile(TForm1& f) {
  const std::optional<VerseFileResult> r = f.VerseFile.Request(f.VerseFilePath, f.Application.Rt.Today());
  if (!r) {
    f.VerseChoicePending = true;
    return VerseFileAnswer::Pending;
  }
  return TakeVerseFileResult(f, *r);
}

void CollectVerseFile(TForm1& f) {
  if (!f.VerseChoicePending) return;
  const std::optional<VerseFileResult> r = f.VerseFile.Collect();
  if (!r) return;
  f.VerseChoicePending = false;
  TakeVerseFileResult(f, *r);
  ShowNextDayVerse(f);
}

}  // namespace kvelo
