#include "saver/verse_of_the_day.h"

#include <cassert>

#include "calendar/liturgical_year.h"
#include "platform/calendar_date.h"
#include "saver/form1.h"
#include "saver/settings_dialog.h"
#include "verses/verse_file.h"
#include "verses/verse_lists.h"
#include "verses/verses_for_day.h"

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
  const DayListChoice choice = ChooseListVerse(
      f.Application.Rt.Today(), [&f](VerseList list) -> const TMemo& { return f.Form2->VerseMemo(list); });
  f.SeasonName = choice.Day.SeasonName;
  f.FeastName = choice.Day.FeastName;
  f.DayVerses[0] = choice.Verse;
  f.VerseCount = 1;
  // A file that fails leaves the list verse; CollectVerseFile finishes a
  // choice that waits for the file.
  if (f.UseVerseFile && ReadVerseFile(f) == VerseFileAnswer::Pending) return;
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
