#include "drawing/verse_layout.h"

#include "drawing/text_panel.h"
#include "drawing/transitions.h"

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
  ref += slash == 0 ? verse : verse.After(slash);
  ref += ")";
  return ref;
}

}  // namespace

bool ShowVerse(const Stage& s, TransitionState& t, VerseLayoutState& v, const ShortString& verse) {
  if (!v.RefPending && v.LineNo == 0) v.TextRight = Wrap16(v.TextLeft + kLineWidthLimit);
  if (!v.RefPending) {
    const LineStep line = LayoutVerseLine(s, t, v, v.TextLeft, v.TextTop, TextBeforeSlash(verse));
    v.TextBottom = line.Bottom;
    if (v.LineNo == 0 && t.Busy == 0) {
      // The lines are complete; the reference starts on the next tick.
      v.RefPending = true;
      return true;
    }
    return line.Holds;
  }
  SetPanelFont(s.Panel, "Arial CE", 10, fsBold | fsItalic, kReferenceColour);
  DrawTextPanel(s.Panel, ReferenceText(verse));
  const bool holds = ZoomIn(s, t, Wrap16(v.TextLeft + kLineWidthLimit - s.Panel.Width()), v.TextBottom);
  if (t.Busy == 0) {
    v.TextBottom = Wrap16(v.TextBottom + s.Panel.Height());
    v.RefPending = false;
  }
  return holds;
}

LineStep LayoutVerseLine(const Stage& s, TransitionState& t, VerseLayoutState& v, Int x, Int y,
                         const ShortString& text) {
  LineStep result{Wrap16(s.ScreenHeight + 1), false};
  if (t.Busy == 0) {
    if (v.LineNo == 0) v.RestText = text;
    SetPanelFont(s.Panel, "Times New Roman CE", 18, fsBold | fsItalic, clWhite);
    TCanvas& canvas = s.Panel.Canvas();
    const ShortString& rest = v.RestText;
    // A line with a character the code page lacks is measured with it.
    const int i = NextLineLength(rest, [&](int n) {
      return rest.HasForeignCharacters() ? canvas.TextWidth(rest.Left(n)) : canvas.TextWidth(rest.View().substr(0, n));
    });
    v.LineText = rest.Left(i);
    v.RestText = rest.After(i);
    DrawTextPanel(s.Panel, v.LineText);
    if (v.LineNo == 0) v.LineHeight = Wrap16(canvas.TextHeight(v.LineText.View()) + 7);
    v.LineNo = Wrap16(v.LineNo + 1);
    if (v.LineText.Empty()) {
      result.Bottom = Wrap16(y + (v.LineNo - 1) * v.LineHeight);
      v.LineNo = 0;
      return result;
    }
  }
  if (!v.LineText.Empty()) {
    result.Holds = ZoomIn(s, t, x, Wrap16(y + (v.LineNo - 1) * v.LineHeight));
    if (t.Busy == 0) result.Holds = true;  // the next tick lays out the next line
  }
  return result;
}

}  // namespace kvelo
