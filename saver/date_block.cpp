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
  const Int H = Wrap16(f.Panel.Canvas().TextHeight("Hj"));
  const Int x = Wrap16(f.TextLeft + W + 20);
  const auto line_y = [&](int line) { return Wrap16(f.TextTop + line * (H + 5)); };

  switch (f.LineNo) {
    case 0:
      DrawTextPanel(f.Panel, kDnesJe + weekday);
      EndOfSubStep(f, ZoomIn(StageOf(f), f, x, line_y(0)));
      break;
    case 1:
      DrawTextPanel(f.Panel, ShortDateText(today));
      EndOfSubStep(f, ZoomIn(StageOf(f), f, x, line_y(1)));
      break;
    case 2:
      DrawTextPanel(f.Panel, f.FeastName);
      EndOfSubStep(f, ZoomIn(StageOf(f), f, x, line_y(2)));
      break;
    case 3:
      DrawTextPanel(f.Panel, f.SeasonName);
      EndOfSubStep(f, ZoomIn(StageOf(f), f, x, line_y(3)));
      break;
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
    default:
      break;
  }
}

}  // namespace kvelo
