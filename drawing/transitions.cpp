#include "drawing/transitions.h"

#include <algorithm>
#include <climits>

namespace kvelo {
namespace {

enum class Edge { Left, Top, Bottom };

// The three slides are one algorithm: the panel moves 2 pixels a frame from
// outside its edge to the target and is drawn without erasing the last
// frame; its black margin covers the 2-pixel band the last frame leaves.
// The next frame's position, from the start outside the edge when the slide
// begins (Busy 0); false when the panel is already at the target.
bool NextSlidePosition(const Stage& s, TransitionState& t, Edge edge, Int x, Int y) {
  const Int tx = Wrap16(x + s.OffsetX);
  const Int ty = Wrap16(y + s.OffsetY);
  if (t.Busy == 0) {
    switch (edge) {
      case Edge::Left:
        t.CurX = Wrap16(-s.Panel.Width());
        t.CurY = ty;
        break;
      case Edge::Top:
        t.CurX = tx;
        t.CurY = Wrap16(-s.Panel.Height());
        break;
      case Edge::Bottom:
        t.CurX = tx;
        t.CurY = Wrap16(s.ScreenHeight);
        break;
    }
  }
  Int& moving = edge == Edge::Left ? t.CurX : t.CurY;
  const Int target = edge == Edge::Left ? tx : ty;
  const bool still_moving = edge == Edge::Bottom ? moving > target : moving < target;
  if (!still_moving) return false;
  if (edge == Edge::Bottom) {
    moving = Wrap16(moving - 2);
    if (moving < target) moving = target;
  } else {
    moving = Wrap16(moving + 2);
    if (moving > target) moving = target;
  }
  return true;
}

bool Slide(const Stage& s, TransitionState& t, Edge edge, Int x, Int y) {
  if (!NextSlidePosition(s, t, edge, x, y)) {
    t.Busy = 0;
    return false;
  }
  t.Busy = 999;
  s.Screen.Draw(t.CurX, t.CurY, s.Panel);
  return true;
}

// The lines one call of the hatch wipe draws, from and to as LineTo takes them.
struct WipeLines {
  TPoint From[3], To[3];
  int Count = 0;
};

// Five passes over the rectangle: every other row from the top, every other
// column, every fourth row offset by one, every fourth column, and the rows
// still open. Each call draws one group of two or three lines: this moves
// the wipe on by one call and gives its lines, or false when it has ended.
bool NextHatchWipeLines(const Stage& s, TransitionState& t, Int left, Int top, Int right, Int bottom,
                        WipeLines& lines) {
  const Int L = Wrap16(left + s.OffsetX), R = Wrap16(right + s.OffsetX);
  const Int T = Wrap16(top + s.OffsetY), B = Wrap16(bottom + s.OffsetY);
  if (t.Busy == 0) {
    t.WipePhase = 1;
    t.CurY = T;
    t.CurX = L;
  }
  if (t.WipePhase == 5 && t.CurY >= B) {
    t.Busy = 0;
    return false;
  }
  t.Busy = 999;
  switch (t.WipePhase) {
    case 1: t.CurY = Wrap16(t.CurY + 2); break;
    case 2: t.CurX = Wrap16(t.CurX + 2); break;
    case 3: t.CurY = Wrap16(t.CurY + 4); break;
    case 4: t.CurX = Wrap16(t.CurX + 4); break;
    default: t.CurY = Wrap16(t.CurY + 4); break;
  }
  // A phase that has passed its bound hands over in the same call.
  if (t.WipePhase == 1 && t.CurY > B) {
    t.WipePhase = 2;
    t.CurX = L;
  }
  if (t.WipePhase == 2 && t.CurX > R) {
    t.WipePhase = 3;
    t.CurY = Wrap16(T - 1);
  }
  if (t.WipePhase == 3 && t.CurY > B) {
    t.WipePhase = 4;
    t.CurX = Wrap16(L - 1);
  }
  if (t.WipePhase == 4 && t.CurX > R) {
    t.WipePhase = 5;
    t.CurY = Wrap16(T + 1);
  }
  lines.Count = 0;
  if (t.WipePhase == 2 || t.WipePhase == 4) {
    const int d = t.WipePhase == 2 ? 2 : 4;
    for (int i = 0; i < 3; ++i) {
      lines.From[lines.Count] = {t.CurX + i * d, T};
      lines.To[lines.Count++] = {t.CurX + i * d, B};
    }
    t.CurX = Wrap16(t.CurX + 2 * d);
  } else {
    const int d = t.WipePhase == 1 ? 2 : 4;
    for (int i = 0; i < 2; ++i) {
      lines.From[lines.Count] = {L, t.CurY + i * d};
      lines.To[lines.Count++] = {R, t.CurY + i * d};
    }
    t.CurY = Wrap16(t.CurY + d);
  }
  return true;
}

// Whether Panel is of one colour, and which, where a copy of it onto the
// screen keeps its pixels (the same scale).
bool PanelOfOneColour(const Stage& s, TColor& colour) {
  return s.Panel.Scale() == s.Screen.Scale() && s.Panel.IsOneColour(&colour);
}

// The hatch wipe draws black lines one pixel wide.
void UseWipePen(TCanvas& canvas) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
}

// What one frame of the zoom covers: the panel stretched into `Rect`, or
// from full size on copied whole with its top-left at (Left, Top).
struct ZoomFrame {
  bool Stretched = false;
  TRect Rect;
  int Left = 0, Top = 0;
};

// Moves the zoom on by one call and gives its frame, or false when it has
// ended (a call that draws nothing).
bool NextZoomFrame(const Stage& s, TransitionState& t, Int x, Int y, ZoomFrame& frame) {
  const Int tx = Wrap16(x + s.OffsetX);
  const Int ty = Wrap16(y + s.OffsetY);
  const long W = s.Panel.Width(), H = s.Panel.Height();
  const long CX = tx + NearestQuotient(W, 2);
  const long CY = ty + NearestQuotient(H, 2);
  if (t.Busy > 20) {
    t.Busy = 0;
    return false;
  }
  t.Busy = Wrap16(t.Busy + 1);
  const long k = t.Busy;
  // Edges of a rectangle k/20 of the panel's size around the centre, each
  // rounded once from its exact fraction (a half-size such as 61.5 must not
  // pick up a floating-point error and round the other way).
  t.ZoomRect.Left = Wrap16(NearestQuotient(40 * CX - W * k, 40));
  t.ZoomRect.Top = Wrap16(NearestQuotient(40 * CY - H * k, 40));
  t.ZoomRect.Right = Wrap16(NearestQuotient(40 * CX + W * k, 40));
  t.ZoomRect.Bottom = Wrap16(NearestQuotient(40 * CY + H * k, 40));
  const ZoomRectangle& r = t.ZoomRect;
  frame.Stretched = r.Bottom - r.Top < H && r.Right - r.Left < W;
  frame.Rect = {r.Left, r.Top, r.Right, r.Bottom};
  frame.Left = static_cast<int>(CX - NearestQuotient(W, 2));
  frame.Top = static_cast<int>(CY - NearestQuotient(H, 2));
  return true;
}

}  // namespace

bool SlideInFromLeft(const Stage& s, TransitionState& t, Int x, Int y) { return Slide(s, t, Edge::Left, x, y); }
bool SlideInFromTop(const Stage& s, TransitionState& t, Int x, Int y) { return Slide(s, t, Edge::Top, x, y); }
bool SlideInFromBottom(const Stage& s, TransitionState& t, Int x, Int y) { return Slide(s, t, Edge::Bottom, x, y); }

Int UnchangedFramesOfSlideInFromTop(const Stage& s, TransitionState t, Int x, Int y, Int limit) {
  // A panel of one colour (the black one that erases a strip) changes
  // nothing while every row it comes down to already has its colour there:
  // each row is looked at once, not once a frame.
  TColor colour = clBlack;
  const bool one_colour = PanelOfOneColour(s, colour);
  int looked_at_until = INT_MIN;  // the rows above this are known to have the colour
  Int frames = 0;
  while (frames < limit && NextSlidePosition(s, t, Edge::Top, x, y)) {
    if (one_colour) {
      const int bottom = t.CurY + s.Panel.Height();
      const int top = std::max<int>(t.CurY, looked_at_until);
      if (!s.Screen.AreaHasColour({t.CurX, top, t.CurX + s.Panel.Width(), bottom}, colour)) break;
      looked_at_until = std::max(looked_at_until, bottom);
    } else if (!s.Screen.DrawChangesNothing(t.CurX, t.CurY, s.Panel)) {
      break;
    }
    t.Busy = 999;
    ++frames;
  }
  return frames;
}

bool ZoomIn(const Stage& s, TransitionState& t, Int x, Int y) {
  ZoomFrame frame;
  if (!NextZoomFrame(s, t, x, y, frame)) return false;
  if (frame.Stretched)
    s.Screen.StretchDraw(frame.Rect, s.Panel);
  else
    s.Screen.Draw(frame.Left, frame.Top, s.Panel);
  return true;
}

Int UnchangedFramesOfZoomIn(const Stage& s, TransitionState t, Int x, Int y, Int limit) {
  // Only a panel of one colour is looked at (an empty line of the date
  // block): a frame of it changes nothing where its area has that colour.
  TColor colour = clBlack;
  if (!PanelOfOneColour(s, colour)) return 0;
  Int frames = 0;
  ZoomFrame frame;
  while (frames < limit) {
    const bool drawing = NextZoomFrame(s, t, x, y, frame);
    if (drawing) {
      // A stretch of a panel of one colour fills its rectangle with it.
      const TRect area = frame.Stretched
                             ? frame.Rect
                             : TRect{frame.Left, frame.Top, frame.Left + s.Panel.Width(), frame.Top + s.Panel.Height()};
      if (!s.Screen.AreaHasColour(area, colour)) break;
    }
    ++frames;
    if (!drawing) break;
  }
  return frames;
}

bool HatchWipe(const Stage& s, TransitionState& t, Int left, Int top, Int right, Int bottom) {
  TCanvas& canvas = s.Screen;
  if (t.Busy == 0) UseWipePen(canvas);
  WipeLines lines;
  if (!NextHatchWipeLines(s, t, left, top, right, bottom, lines)) return false;
  for (int i = 0; i < lines.Count; ++i) {
    canvas.MoveTo(lines.From[i].X, lines.From[i].Y);
    canvas.LineTo(lines.To[i].X, lines.To[i].Y);
  }
  return true;
}

Int UnchangedCallsOfHatchWipe(const Stage& s, TransitionState t, Int left, Int top, Int right, Int bottom, Int limit) {
  // The lines in the pen the wipe's first call sets; the call that ends the
  // wipe draws nothing.
  TCanvas& canvas = s.Screen;
  const TPen pen = canvas.Pen;
  UseWipePen(canvas);
  Int calls = 0;
  WipeLines lines;
  while (calls < limit) {
    const bool drawing = NextHatchWipeLines(s, t, left, top, right, bottom, lines);
    bool changes = false;
    for (int i = 0; drawing && i < lines.Count && !changes; ++i)
      changes = !canvas.StraightLineChangesNothing(lines.From[i], lines.To[i]);
    if (changes) break;
    ++calls;
    if (!drawing) break;
  }
  canvas.Pen = pen;
  return calls;
}

}  // namespace kvelo
