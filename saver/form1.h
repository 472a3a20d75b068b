// TForm1, the saver window: the black full-screen surface everything is
// drawn on, the timer that drives the timeline, the stored pictures, the
// off-screen Panel, and every field of the saver's state. The procedures of
// the timeline, the drawing and the verse choice all work on these fields.
#pragma once
#include <array>

#include "platform/application.h"
#include "platform/arithmetic.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/short_string.h"
#include "platform/timer.h"

namespace kvelo {

class TForm2;

struct ZoomRectangle {
  Int Left = 0, Top = 0, Right = 0, Bottom = 0;  // Right and Bottom exclusive
};

class TForm1 : public TForm {
 public:
  explicit TForm1(TApplication& application);
  ~TForm1() override;

  // Components.
  TTimer Timer1;
  std::array<TImage, 10> datobr_;    // datobr1 .. datobr10 (index k - 1)
  std::array<TImage, 11> kveloobr_;  // kveloobr1 .. kveloobr11
  std::array<TImage, 6> lista_;      // lista1 .. lista6
  TImage datobr;    // holder of the current date picture
  TImage kveloobr;  // holder of the current verse picture
  TImage lista;     // holder of the current strip

  TForm2* Form2 = nullptr;  // the settings dialog, created right after this window

  // Saver state. "Int" fields are 16-bit with 16-bit arithmetic.
  Int LastMouseX = -1;         // position of the last mouse-move event
  Int LastMouseY = -1;
  bool FirstMouseMove = true;  // no mouse-move event handled yet
  bool FirstTick = true;       // the timer has not ticked yet
  bool FirstCycle = false;     // the first pass, which starts at step 40
  Int Busy = 0;                // progress of the action holding the step; 0 = none
  Int Step = 0;                // timeline step, 0 .. 100
  Int CurX = 0;                // panel being slid in, or the wipe's column
  Int CurY = 0;                // likewise its row
  Int LineNo = 0;              // verse lines laid out; the date block's sub-step
  ZoomRectangle ZoomRect;      // where the zoom stretches Panel to
  TBitmap Panel;               // the one off-screen picture every item passes through
  Int LineHeight = 0;          // pitch of the verse lines
  Int RangeX = 0;              // free room for the block: width - 450 - TextLeft
  Int RangeY = 0;              // height - 230 - TextTop
  Int OffsetX = 0;             // the block's displacement this cycle
  Int OffsetY = 0;
  Int PrevOffsetX = 0;         // ... in the previous cycle
  Int NextOffsetX = 0;         // ... saved when chosen
  Int PrevOffsetY = 0;
  Int NextOffsetY = 0;
  ShortString LineText;        // the verse line being shown
  ShortString RestText;        // the verse text not yet laid out
  Int WipePhase = 0;           // pass 1 .. 5 of the hatch wipe
  Int TextTop = 0;             // the text block's corner inside the block
  Int TextLeft = 0;
  Int TextRight = 0;           // extent of the last block drawn, for the wipes
  Int TextBottom = 0;
  bool RefPending = false;     // the verse's lines are done, its reference comes next
  Int VersePicIndex = 0;       // next verse picture, 1 .. 11
  Int DatIndex = 0;            // next date picture, 1 .. 10
  Int ListIndex = 0;           // next strip, 1 .. 6
  std::array<ShortString, 7> DayVerses;  // today's verses; DayVerses[n - 1] is verse n
  Int VerseIndex = 0;          // which of DayVerses is shown next (from 1)
  Int VerseCount = 0;          // how many of DayVerses are filled
  ShortString CurrentVerse;    // text "/" reference of the verse being shown
  bool UseVerseFile = false;   // the verses come from the verse file

  RandomGenerator Dice;        // the one random generator, seeded at creation

  // Event handlers.
  void FormCreate() override;
  void FormShow() override;
  void FormDestroy() override;
  void FormKeyDown(uint16_t key, TShiftState shift) override;
  void FormKeyPress(char key) override;
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FormMouseMove(TShiftState shift, int x, int y) override;
  void Timer1Timer();

  // Moves the cursor a pixel and back, so the system sees activity.
  void JiggleCursor();
  // False in the xscreensaver and preview modes, where the cursor is not ours.
  bool JiggleEnabled = true;
  // False where another program owns the input (xscreensaver, previews).
  bool InputEndsSaver = true;

  // Random(n) of the saver's generator.
  int Random(int n) { return Dice.Random(n); }
};

// True when the first argument asks for saver mode.
bool IsSaverSwitch(const std::string& argument);

}  // namespace kvelo
