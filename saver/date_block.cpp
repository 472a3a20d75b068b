#include "saver/date_block.h"

#include "calendar/season_colour.h"
#include "calendar/weekday_names.h"
#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "saver/form1.h"
#include "saver/picture_sequences.h"
#include "saver/timeline.h"

namespace kvelo {
namespace {

const ShortString kDnesJe = ShortString::FromUtf8("Dnes je ");

// The transition called in this tick holds the step while it runs; once it
// has finished, the block holds it for its next sub-step.
void EndOfSubStep(TForm1& f, bool holds) {
  HoldStep(f, holds);
  if (f.Busy != 0) return;
  f.Step = Wrap16(f.Step - 1);
  f.LineNo = Wrap16(f.LineNo + 1);
}

// The top-left of text line `line` (0 to 3), with the panel's font set.
TPoint LinePlace(TForm1& f, const TImage& datePicture, int line) {
  const Int W = Wrap16(datePicture.Width());
  const Int H = Wrap16(f.Panel.Canvas().TextHeight("Hj"));
  return {Wrap16(f.TextLeft + W + 20), Wrap16(f.TextTop + line * (H + 5))};
}

}  // namespace

TColor DateBlockColour(SaverState& f) {
  const LiturgicalDate today{f.SeasonName, f.FeastName};
  f.SeasonName = SeasonShown(today);
  return SeasonColour(today);
}

void ShowDateBlock(TForm1& f, const TImage& datePicture, const TImage& erasePicture, Int eraseX, Int eraseY) {
  SetPanelFont(f.Panel, "Arial CE", 15, 0, DateBlockColour(f));
  const CivilDate today = f.Application.Rt.Today();
  const ShortString& weekday = WeekdayName(DayOfWeek(today));
  const Int W = Wrap16(datePicture.Width());
  const auto zoom_line = [&](int line, const ShortString& text) {
    const TPoint place = LinePlace(f, datePicture, line);
    DrawTextPanel(f.Panel, text);
    EndOfSubStep(f, ZoomIn(StageOf(f), f, Wrap16(place.X), Wrap16(place.Y)));
  };

  switch (f.LineNo) {
    case 0: zoom_line(0, kDnesJe + weekday); break;
    case 1: zoom_line(1, ShortDateText(today)); break;
    case 2: zoom_line(2, f.FeastName); break;
    case 3: zoom_line(3, f.SeasonName); break;
    case 4:
      // The black panel lands where the previous cycle drew its verse picture.
      ClearPanel(f.Panel, Wrap16(erasePicture.Width()), Wrap16(erasePicture.Height()));
      UsePrevOffsets(f);
      {
        const bool holds = ZoomIn(StageOf(f), f, eraseX, eraseY);
        UseNextOffsets(f);
        EndOfSubStep(f, holds);
      }
      break;
    case 5:
      LoadPanelFromImage(f, datePicture);
      HoldStep(f, SlideInFromBottom(StageOf(f), f, f.TextLeft, f.TextTop));
      f.TextBottom = Wrap16(f.TextTop + datePicture.Height());
      f.TextRight = Wrap16(f.TextLeft + W + 200);
      if (f.Busy == 0) f.LineNo = 0;
      break;
    default: break;
  }
}

Int QuietTicksOfDateBlock(TForm1& f, const TImage& datePicture, Int limit) {
  // A line's zoom under way, its panel drawn: an empty line (no feast, the
  // season of Holy Saturday) zooms a black panel over black.
  if (f.LineNo < 0 || f.LineNo > 3 || f.Busy == 0) return 0;
  const TPoint place = LinePlace(f, datePicture, f.LineNo);
  return UnchangedFramesOfZoomIn(StageOf(f), f, Wrap16(place.X), Wrap16(place.Y), limit);
}

}  // namespace kvelo
