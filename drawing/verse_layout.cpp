#include "drawing/verse_layout.h"

#include "drawing/text_panel.h"
#include "drawing/transitions.h"
#include "saver/form1.h"

namespace kvelo {
namespace {

constexpr TColor kReferenceColour = MakeColor(255, 255, 204);

ShortString TextBeforeSlash(const ShortString& verse) {
  const int slash = verse.Find('/');
  return slash == 0 ? ShortString() : verse.Left(slash - 1);
}

// The reference in parentheses; a verse without a slash is all reference.
ShortString ReferenceText(const ShortString& verse) {
  const int slash = verse.Find('/');
  ShortString ref("(");
  ref += (slash == 0 ? verse : verse.After(slash)).View();
  ref += ")";
  return ref;
}

}  // namespace

void ShowVerse(TForm1& f, const ShortString& verse) {
  if (!f.RefPending && f.LineNo == 0) f.TextRight = Wrap16(f.TextLeft + kLineWidthLimit);
  if (!f.RefPending) {
    f.TextBottom = LayoutVerseLine(f, f.TextLeft, f.TextTop, TextBeforeSlash(verse));
    if (f.LineNo == 0 && f.Busy == 0) {
      // The lines are complete; the reference starts on the next tick.
      f.Step = Wrap16(f.Step - 1);
      f.RefPending = true;
    }
    return;
  }
  SetPanelFont(f, "Arial CE", 10, fsBold | fsItalic, kReferenceColour);
  DrawTextPanel(f, ReferenceText(verse));
  ZoomIn(f, Wrap16(f.TextLeft + kLineWidthLimit - f.Panel.Width()), f.TextBottom);
  if (f.Busy == 0) {
    f.TextBottom = Wrap16(f.TextBottom + f.Panel.Height());
    f.RefPending = false;
  }
}

Int LayoutVerseLine(TForm1& f, Int x, Int y, const ShortString& text) {
  Int result = Wrap16(f.ClientHeight() + 1);
  if (f.Busy == 0) {
    if (f.LineNo == 0) f.RestText = text;
    SetPanelFont(f, "Times New Roman CE", 18, fsBold | fsItalic, clWhite);
    TCanvas& canvas = f.Panel.Canvas();
    const ShortString& rest = f.RestText;
    const int i = NextLineLength(rest, [&](int n) { return canvas.TextWidth(rest.View().substr(0, n)); });
    f.LineText = rest.Left(i);
    f.RestText = rest.After(i);
    DrawTextPanel(f, f.LineText);
    if (f.LineNo == 0) f.LineHeight = Wrap16(canvas.TextHeight(f.LineText.View()) + 7);
    f.LineNo = Wrap16(f.LineNo + 1);
    if (f.LineText.Empty()) {
      result = Wrap16(y + (f.LineNo - 1) * f.LineHeight);
      f.LineNo = 0;
      return result;
    }
  }
  if (!f.LineText.Empty()) {
    ZoomIn(f, x, Wrap16(y + (f.LineNo - 1) * f.LineHeight));
    if (f.Busy == 0) f.Step = Wrap16(f.Step - 1);  // the next tick lays out the next line
  }
  return result;
}

}  // namespace kvelo
