#include "platform/buttons.h"

#include <algorithm>

#include "platform/dialog_look.h"

namespace kvelo {
namespace {

constexpr int kBoxSize = 13;    // the check box's square, frame included
constexpr int kCaptionGap = 5;  // from the square to its caption
// The tick, column by column: the top of a mark three pixels high, down two
// columns and up four.
constexpr int kTickTop[] = {4, 5, 6, 5, 4, 3, 2};

}  // namespace

void TButton::Paint(TCanvas& canvas) {
  FillArea(canvas, ClientRect(), clBtnFace);
  // A black outline with its corner pixels left out, doubled while the
  // button has the focus (it is then the one Enter presses).
  FillArea(canvas, {1, 0, Width - 1, 1}, clWindowFrame);
  FillArea(canvas, {1, Height - 1, Width - 1, Height}, clWindowFrame);
  FillArea(canvas, {0, 1, 1, Height - 1}, clWindowFrame);
  FillArea(canvas, {Width - 1, 1, Width, Height - 1}, clWindowFrame);
  TRect inner{1, 1, Width - 1, Height - 1};
  if (Focused()) inner = PaintEdge(canvas, inner, clWindowFrame, clWindowFrame);
  int shift = 0;
  if (pressed_) {
    PaintEdge(canvas, inner, clBtnShadow, clBtnFace);
    shift = 1;
  } else {
    inner = PaintEdge(canvas, inner, clBtnHighlight, clBtnShadow);
    PaintEdge(canvas, inner, clBtnFace, clBtnShadow);
  }
  const TSize extent = canvas.TextExtent(Caption.View());
  const int x = (Width - extent.Width) / 2 + shift, y = (Height - extent.Height) / 2 + shift;
  PaintText(canvas, x, y, Caption.View(), Usable() ? clWindowText : clGrayText, clBtnFace);
  if (Focused()) {
    const TRect around{x - 3, y, x + extent.Width + 3, y + extent.Height};
    PaintFocusRect(canvas, around.Intersect({3, 3, Width - 3, Height - 3}));
  }
}

void TButton::MouseDown(TMouseButton button, TShiftState, int, int) {
  if (button != TMouseButton::mbLeft) return;
  tracking_ = pressed_ = true;
}

void TButton::MouseMove(TShiftState, int x, int y) {
  if (tracking_) pressed_ = x >= 0 && y >= 0 && x < Width && y < Height;
}

void TButton::MouseUp(TMouseButton button, TShiftState, int x, int y) {
  if (button != TMouseButton::mbLeft || !tracking_) return;
  tracking_ = pressed_ = false;
  // Released elsewhere, the press is taken back.
  if (x >= 0 && y >= 0 && x < Width && y < Height) Click();
}

bool TButton::KeyDown(uint16_t key, TShiftState) {
  if (key != VK_SPACE && key != VK_RETURN) return false;
  Click();
  return true;
}

void TCheckBox::Paint(TCanvas& canvas) {
  FillArea(canvas, ClientRect(), clBtnFace);
  const int top = std::max((Height - kBoxSize) / 2, 0);
  const TRect box{0, top, kBoxSize, top + kBoxSize};
  const TRect inside = PaintEdge(canvas, box, clWindowFrame, clWindowFrame);
  FillArea(canvas, inside, Pressed() ? clBtnFace : clWindow);
  if (Checked) {
    const TColor ink = Usable() ? clWindowFrame : clBtnShadow;
    for (int i = 0; i < 7; ++i) {
      const int x = inside.Left + 1 + i, y = inside.Top + kTickTop[i];
      FillArea(canvas, {x, y, x + 1, y + 3}, ink);
    }
  }
  const TSize extent = canvas.TextExtent(Caption.View());
  const int x = kBoxSize + kCaptionGap, y = (Height - extent.Height) / 2;
  PaintText(canvas, x, y, Caption.View(), Usable() ? clWindowText : clGrayText, clBtnFace);
  if (Focused()) PaintFocusRect(canvas, TRect{x - 2, y, x + extent.Width + 2, y + extent.Height}.Intersect(ClientRect()));
}

bool TCheckBox::KeyDown(uint16_t key, TShiftState) {
  // Enter is not a check box's key: it belongs to the dialog's buttons.
  if (key != VK_SPACE) return false;
  Click();
  return true;
}

void TCheckBox::Click() {
  Checked = !Checked;
  TButton::Click();
}

}  // namespace kvelo
