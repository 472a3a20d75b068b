// The saver's state: one plain record of every field the timeline and its
// scenes work on, without the window. The parts that the transitions and
// the verse layout keep between ticks are its bases, so each of those gets
// only its own state; the saver window owns one record.
#pragma once
#include <array>
#include <string>

#include "drawing/transitions.h"
#include "drawing/verse_layout.h"
#include "platform/arithmetic.h"
#include "platform/bitmap.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/short_string.h"

namespace kvelo {

struct SaverState : TransitionState, VerseLayoutState {
  // The stored pictures and the holders of the current ones.
  std::array<TImage, 10> datobr_;    // datobr1 .. datobr10 (index k - 1)
  std::array<TImage, 11> kveloobr_;  // kveloobr1 .. kveloobr11
  std::array<TImage, 6> lista_;      // lista1 .. lista6
  TImage datobr;                     // holder of the current date picture
  TImage kveloobr;                   // holder of the current verse picture
  TImage lista;                      // holder of the current strip

  // "Int" fields are 16-bit with 16-bit arithmetic.
  Int LastMouseX = -1;  // position of the last mouse-move event
  Int LastMouseY = -1;
  bool FirstMouseMove = true;  // no mouse-move event handled yet
  bool FirstTick = true;       // the timer has not ticked yet
  bool FirstCycle = false;     // the first pass, which starts at step 40
  Int Step = 0;                // timeline step, 0 .. 100
  TBitmap Panel;               // the one off-screen picture every item passes through
  Int RangeX = 0;              // free room for the block: width - the wider of 450 + TextLeft and the widest strip
  Int RangeY = 0;              // height - 230 - TextTop
  Int OffsetX = 0;             // the block's displacement this cycle
  Int OffsetY = 0;
  Int PrevOffsetX = 0;  // ... in the previous cycle
  Int NextOffsetX = 0;  // ... saved when chosen
  Int PrevOffsetY = 0;
  Int NextOffsetY = 0;
  Int VersePicIndex = 0;                 // next verse picture, 1 .. 11
  Int DatIndex = 0;                      // next date picture, 1 .. 10
  Int ListIndex = 0;                     // next strip, 1 .. 6
  std::array<ShortString, 7> DayVerses;  // today's verses; DayVerses[n - 1] is verse n
  Int VerseIndex = 0;                    // which of DayVerses is shown next (from 1)
  Int VerseCount = 0;                    // how many of DayVerses are filled
  ShortString CurrentVerse;              // text "/" reference of the verse being shown
  bool UseVerseFile = false;             // the verses come from the verse file
  std::string VerseFilePath;  // the one found at start-up: the user's, the machine's, or the one beside the program
  bool VerseChoicePending = false;  // PickVerse waits for the file's reading to finish its choice
  ShortString SeasonName;           // today's season and feast, as the verse choice found them;
  ShortString FeastName;            // the date block empties SeasonName on Holy Saturday

  RandomGenerator Dice;  // the one random generator, seeded at creation

  // Random(n) of the saver's generator.
  int Random(int n) { return Dice.Random(n); }
};

}  // namespace kvelo
