#include "drawing/transitions.h"

#include "saver/form1.h"

namespace kvelo {
namespace {

enum class Edge { Left, Top, Bottom };

// The three slides are one algorithm: the panel moves 2 pixels a frame from
// outside its edge to the target and is drawn without erasing the last
// frame; its black margin covers the 2-pixel band the last frame leaves.
void Slide(TForm1& f, Edge edge, Int x, Int y) {
  const Int tx = Wrap16(x + f.OffsetX);
  const Int ty = Wrap16(y + f.OffsetY);
  if (f.Busy == 0) {
    switch (edge) {
      case Edge::Left: f.CurX = Wrap16(-f.Panel.Width()); f.CurY = ty; break;
      case Edge::Top: f.CurX = tx; f.CurY = Wrap16(-f.Panel.Height()); break;
      case Edge::Bottom: f.CurX = tx; f.CurY = Wrap16(f.ClientHeight()); break;
    }
  }
  Int& moving = edge == Edge::Left ? f.CurX : f.CurY;
  const Int target = edge == Edge::Left ? tx : ty;
  const bool still_moving = edge == Edge::Bottom ? moving > target : moving < target;
  if (!still_moving) {
    f.Busy = 0;
    return;
  }
  f.Busy = 999;
  f.Step = Wrap16(f.Step - 1);
  if (edge == Edge::Bottom) {
    moving = Wrap16(moving - 2);
    if (moving < target) moving = target;
  } else {
    moving = Wrap16(moving + 2);
    if (moving > target) moving = target;
  }
  f.Canvas().Draw(f.CurX, f.CurY, f.Panel);
}

void HorizontalLine(TCanvas& canvas, int left, int right, int row) {
  canvas.MoveTo(left, row);
  canvas.LineTo(right, row);
}

void VerticalLine(TCanvas& canvas, int column, int top, int bottom) {
  canvas.MoveTo(column, top);
  canvas.LineTo(column, bottom);
}

}  // namespace

void SlideInFromLeft(TForm1& f, Int x, Int y) { Slide(f, Edge::Left, x, y); }
void SlideInFromTop(TForm1& f, Int x, Int y) { Slide(f, Edge::Top, x, y); }
void SlideInFromBottom(TForm1& f, Int x, Int y) { Slide(f, Edge::Bottom, x, y); }

void ZoomIn(TForm1& f, Int x, Int y) {
  const Int tx = Wrap16(x + f.OffsetX);
  const Int ty = Wrap16(y + f.OffsetY);
  const long W = f.Panel.Width(), H = f.Panel.Height();
  const long CX = tx + NearestQuotient(W, 2);
  const long CY = ty + NearestQuotient(H, 2);
  if (f.Busy > 20) {
    f.Busy = 0;
    return;
  }
  f.Busy = Wrap16(f.Busy + 1);
  f.Step = Wrap16(f.Step - 1);
  const long k = f.Busy;
  // Edges of a rectangle k/20 of the panel's size around the centre, each
  // rounded once from its exact fraction (a half-size such as 61.5 must not
  // pick up a floating-point error and round the other way).
  f.ZoomRect.Left = Wrap16(NearestQuotient(40 * CX - W * k, 40));
  f.ZoomRect.Top = Wrap16(NearestQuotient(40 * CY - H * k, 40));
  f.ZoomRect.Right = Wrap16(NearestQuotient(40 * CX + W * k, 40));
  f.ZoomRect.Bottom = Wrap16(NearestQuotient(40 * CY + H * k, 40));
  const ZoomRectangle& r = f.ZoomRect;
  if (r.Bottom - r.Top < H && r.Right - r.Left < W)
    f.Canvas().StretchDraw({r.Left, r.Top, r.Right, r.Bottom}, f.Panel);
  else
    f.Canvas().Draw(static_cast<int>(CX - NearestQuotient(W, 2)), static_cast<int>(CY - NearestQuotient(H, 2)), f.Panel);
}

// Five passes over the rectangle: every other row from the top, every other
// column, every fourth row offset by one, every fourth column, and the rows
// still open. Each call draws one group of two or three lines.
void HatchWipe(TForm1& f, Int left, Int top, Int right, Int bottom) {
  const Int L = Wrap16(left + f.OffsetX), R = Wrap16(right + f.OffsetX);
  const Int T = Wrap16(top + f.OffsetY), B = Wrap16(bottom + f.OffsetY);
  TCanvas& canvas = f.Canvas();
  if (f.Busy == 0) {
    f.WipePhase = 1;
    f.CurY = T;
    f.CurX = L;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
  }
  if (f.WipePhase == 5 && f.CurY >= B) {
    f.Busy = 0;
    return;
  }
  f.Busy = 999;
  f.Step = Wrap16(f.Step - 1);
  switch (f.WipePhase) {
    case 1: f.CurY = Wrap16(f.CurY + 2); break;
    case 2: f.CurX = Wrap16(f.CurX + 2); break;
    case 3: f.CurY = Wrap16(f.CurY + 4); break;
    case 4: f.CurX = Wrap16(f.CurX + 4); break;
    default: f.CurY = Wrap16(f.CurY + 4); break;
  }
  // A phase that has passed its bound hands over in the same call.
  if (f.WipePhase == 1 && f.CurY > B) { f.WipePhase = 2; f.CurX = L; }
  if (f.WipePhase == 2 && f.CurX > R) { f.WipePhase = 3; f.CurY = Wrap16(T - 1); }
  if (f.WipePhase == 3 && f.CurY > B) { f.WipePhase = 4; f.CurX = Wrap16(L - 1); }
  if (f.WipePhase == 4 && f.CurX > R) { f.WipePhase = 5; f.CurY = Wrap16(T + 1); }
  if (f.WipePhase == 2 || f.WipePhase == 4) {
    const int d = f.WipePhase == 2 ? 2 : 4;
    for (int i = 0; i < 3; ++i) VerticalLine(canvas, f.CurX + i * d, T, B);
    f.CurX = Wrap16(f.CurX + 2 * d);
  } else {
    const int d = f.WipePhase == 1 ? 2 : 4;
    for (int i = 0; i < 2; ++i) HorizontalLine(canvas, L, R, f.CurY + i * d);
    f.CurY = Wrap16(f.CurY + d);
  }
}

}  // namespace kvelo
