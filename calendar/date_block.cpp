#include "calendar/date_block.h"

#include "calendar/liturgical_year.h"
#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "saver/form1.h"
#include "saver/picture_sequences.h"
#include "saver/timeline.h"

namespace kvelo {
namespace {

constexpr TColor kGreen = MakeColor(0, 255, 0);
constexpr TColor kMagenta = MakeColor(255, 0, 255);

const ShortString kDnesJe = ShortString::FromUtf8("Dnes je ");

void EndOfSubStep(TForm1& f) {
  if (f.Busy != 0) return;
  f.Step = Wrap16(f.Step - 1);
  f.LineNo = Wrap16(f.LineNo + 1);
}

}  // namespace

const ShortString& WeekdayName(int day_of_week) {
  static const ShortString names[7] = {
      ShortString::FromUtf8("neděle"), ShortString::FromUtf8("pondělí"), ShortString::FromUtf8("úterý"),
      ShortString::FromUtf8("středa"), ShortString::FromUtf8("čtvrtek"), ShortString::FromUtf8("pátek"),
      ShortString::FromUtf8("sobota")};
  return names[(day_of_week - 1) % 7];
}

TColor DateBlockColour() {
  TColor colour = kGreen;
  if (SeasonName == kEasterSeason || SeasonName == kChristmasSeason) colour = clWhite;
  if (SeasonName == kLent || SeasonName == kAdvent) colour = kMagenta;
  if (FeastName == kHolySaturday) {
    colour = clWhite;
    SeasonName = ShortString();
  }
  return colour;
}

void ShowDateBlock(TForm1& f, const TImage& datePicture, const TImage& erasePicture, Int eraseX, Int eraseY) {
  SetPanelFont(f, "Arial CE", 15, 0, DateBlockColour());
  const CivilDate today = f.Application.Rt.Today();
  const ShortString& weekday = WeekdayName(DayOfWeek(today));
  const Int W = Wrap16(datePicture.Width());
  const Int H = Wrap16(f.Panel.Canvas().TextHeight("Hj"));
  const Int x = Wrap16(f.TextLeft + W + 20);
  const auto line_y = [&](int line) { return Wrap16(f.TextTop + line * (H + 5)); };

  switch (f.LineNo) {
    case 0:
      DrawTextPanel(f, kDnesJe + weekday);
      ZoomIn(f, x, line_y(0));
      EndOfSubStep(f);
      break;
    case 1:
      DrawTextPanel(f, ShortDateText(today));
      ZoomIn(f, x, line_y(1));
      EndOfSubStep(f);
      break;
    case 2:
      DrawTextPanel(f, FeastName);
      ZoomIn(f, x, line_y(2));
      EndOfSubStep(f);
      break;
    case 3:
      DrawTextPanel(f, SeasonName);
      ZoomIn(f, x, line_y(3));
      EndOfSubStep(f);
      break;
    case 4:
      // The black panel lands where the previous cycle drew its verse picture.
      ClearPanel(f, Wrap16(erasePicture.Width()), Wrap16(erasePicture.Height()));
      UsePrevOffsets(f);
      ZoomIn(f, eraseX, eraseY);
      UseNextOffsets(f);
      EndOfSubStep(f);
      break;
    case 5:
      LoadPanelFromImage(f, datePicture);
      SlideInFromBottom(f, f.TextLeft, f.TextTop);
      f.TextBottom = Wrap16(f.TextTop + datePicture.Height());
      f.TextRight = Wrap16(f.TextLeft + W + 200);
      if (f.Busy == 0) f.LineNo = 0;
      break;
    default:
      break;
  }
}

}  // namespace kvelo
