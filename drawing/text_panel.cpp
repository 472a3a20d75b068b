#include "drawing/text_panel.h"

namespace kvelo {

void ClearPanel(TBitmap& panel, Int width, Int height) {
  panel.SetHeight(height);
  panel.SetWidth(width);
  TCanvas& canvas = panel.Canvas();
  canvas.Brush.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  // The right and bottom border lines fall outside the bitmap.
  canvas.Rectangle(0, 0, panel.Width() + 1, panel.Height() + 1);
}

void DrawTextPanel(TBitmap& panel, const ShortString& text) {
  const TSize extent = panel.Canvas().TextExtent(text);
  ClearPanel(panel, Wrap16(extent.Width + 6), Wrap16(extent.Height + 6));
  panel.Canvas().TextOut(3, 3, text);
}

void SetPanelFont(TBitmap& panel, const char* face, int points, TFontStyles style, TColor color) {
  TFont& font = panel.Canvas().Font;
  if (font.Name != face) font.Name = face;  // no allocation when it is already set
  font.Size = points;
  font.Style = style;
  font.Color = color;
}

}  // namespace kvelo
