// The verse of the day: a line of the list that today's season selects, at
// the position today's date serial gives, or up to seven verses of the
// user's verse file for today, shown in turn in successive passes. Where the
// file is read on a worker, the choice is finished when its reading is in:
// at a later tick, before the verse is shown.
#pragma once

namespace kvelo {

class TForm1;

// Finds today's season and feast, then the verse to show this pass.
void PickVerse(TForm1& f);

// What became of the verse file's reading for this pass.
enum class VerseFileAnswer { Read, Failed, Pending };
// Replaces DayVerses[1..n] and VerseCount with today's verses from the verse
// file, or leaves them when the file has none for today. Failed when the
// file cannot be opened or read, or does not answer in time: the day's
// list verse is then shown. Pending while the worker reads it
// (VerseChoicePending is then set).
VerseFileAnswer ReadVerseFile(TForm1& f);
// Finishes a pending choice once the worker's reading is in; never waits.
void CollectVerseFile(TForm1& f);

}  // namespace kvelo
