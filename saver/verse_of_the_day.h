// The verse of the day: a line of the list that today's season selects, at
// the position today's date serial gives, or up to seven verses of the
// user's verse file for today, shown in turn in successive passes.
#pragma once

namespace kvelo {

class TForm1;

// Finds today's season and feast, then the verse to show this pass.
void PickVerse(TForm1& f);
// Replaces DayVerses[1..n] and VerseCount with today's verses from the verse
// file, or leaves them when the file has none for today. False when the file
// cannot be opened or read: the verse choice then ends quietly.
bool ReadVerseFile(TForm1& f);

}  // namespace kvelo
