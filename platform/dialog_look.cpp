#include "platform/dialog_look.h"

#include "platform/bitmap.h"

namespace kvelo {

void FillArea(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush.Color = color;
  canvas.FillRect(rect);
}

TRect PaintEdge(TCanvas& canvas, const TRect& r, TColor top_left, TColor bottom_right) {
  if (r.IsEmpty()) return r;
  FillArea(canvas, {r.Left, r.Top, r.Right, r.Top + 1}, top_left);
  FillArea(canvas, {r.Left, r.Top, r.Left + 1, r.Bottom}, top_left);
  FillArea(canvas, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottom_right);
  FillArea(canvas, {r.Right - 1, r.Top + 1, r.Right, r.Bottom}, bottom_right);
  return {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
}

void PaintFocusRect(TCanvas& canvas, const TRect& r) {
  if (r.IsEmpty()) return;
  canvas.Brush.Color = clWindowFrame;
  // Walk the outline once so that the dots keep their phase round corners.
  int step = 0;
  const auto dot = [&](int x, int y) {
    if (step++ % 2 == 0) canvas.FillRect({x, y, x + 1, y + 1});
  };
  for (int x = r.Left; x < r.Right; ++x) dot(x, r.Top);
  for (int y = r.Top + 1; y < r.Bottom; ++y) dot(r.Right - 1, y);
  for (int x = r.Right - 2; x >= r.Left; --x) dot(x, r.Bottom - 1);
  for (int y = r.Bottom - 2; y > r.Top; --y) dot(r.Left, y);
}

void PaintText(TCanvas& canvas, int x, int y, std::string_view cp1250, TColor color, TColor face) {
  canvas.Font.Color = color;
  canvas.Brush.Color = face;
  canvas.TextOut(x, y, cp1250);
}

}  // namespace kvelo
