#include "drawing/text_panel.h"

#include "saver/form1.h"

namespace kvelo {

void ClearPanel(TForm1& f, Int width, Int height) {
  TBitmap& panel = f.Panel;
  panel.SetHeight(height);
  panel.SetWidth(width);
  TCanvas& canvas = panel.Canvas();
  canvas.Brush.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  // The right and bottom border lines fall outside the bitmap.
  canvas.Rectangle(0, 0, panel.Width() + 1, panel.Height() + 1);
}

void DrawTextPanel(TForm1& f, const ShortString& text) {
  const TSize extent = f.Panel.Canvas().TextExtent(text.View());
  ClearPanel(f, Wrap16(extent.Width + 6), Wrap16(extent.Height + 6));
  f.Panel.Canvas().TextOut(3, 3, text.View());
}

void SetPanelFont(TForm1& f, const char* face, int points, TFontStyles style, TColor color) {
  TFont& font = f.Panel.Canvas().Font;
  if (font.Name != face) font.Name = face;  // no allocation when it is already set
  font.Size = points;
  font.Style = style;
  font.Color = color;
}

}  // namespace kvelo
