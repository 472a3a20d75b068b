#include "platform/buttons.h"

#include <algorithm>

#include "platform/dialog_form.h"
#include "platform/dialog_look.h"

namespace kvelo {
namespace {

// The check box as the window system draws it at 96 pixels per inch, and
// larger in proportion on a denser screen.
constexpr int kBoxSize = 13;    // the square, frame included
constexpr int kCaptionGap = 5;  // from the square to its caption
// The tick, column by column: the top of a mark three pixels high, down two
// columns and up four.
constexpr int kTickTop[] = {4, 5, 6, 5, 4, 3, 2};

}  // namespace

bool TButton::TakesEnter() const {
  if (!IsPushButton()) return false;
  if (Focused()) return true;
  const TDialogForm* form = Form();
  const auto* focused = form ? dynamic_cast<const TButton*>(form->ActiveControl()) : nullptr;
  return Default && !(focused && focused->IsPushButton());
}

void TButton::Paint(TCanvas& canvas) {
  FillArea(canvas, ClientRect(), clBtnFace);
  // A black outline with its corner pixels left out, doubled while it is
  // the one Enter presses.
  FillArea(canvas, {1, 0, Width - 1, 1}, clWindowFrame);
  FillArea(canvas, {1, Height - 1, Width - 1, Height}, clWindowFrame);
  FillArea(canvas, {0, 1, 1, Height - 1}, clWindowFrame);
  FillArea(canvas, {Width - 1, 1, Width, Height - 1}, clWindowFrame);
  TRect inner{1, 1, Width - 1, Height - 1};
  if (TakesEnter()) inner = PaintEdge(canvas, inner, clWindowFrame, clWindowFrame);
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
  const int ppi = Form() ? Form()->PixelsPerInch : 96;
  const auto scaled = [ppi](int pixels) { return MulDiv(pixels, ppi, 96); };
  FillArea(canvas, ClientRect(), clBtnFace);
  const int size = scaled(kBoxSize);
  const int top = std::max((Height - size) / 2, 0);
  const TRect box{0, top, size, top + size};
  TRect inside = box;
  for (int i = 0; i < scaled(1); ++i) inside = PaintEdge(canvas, inside, clWindowFrame, clWindowFrame);
  FillArea(canvas, inside, Pressed() ? clBtnFace : clWindow);
  if (Checked) {
    // Drawn on the square's own grid of 13, each of its cells grown alike.
    const TColor ink = Usable() ? clWindowFrame : clBtnShadow;
    for (int i = 0; i < 7; ++i) {
      const int x = 2 + i, y = 1 + kTickTop[i];
      FillArea(canvas, {scaled(x), top + scaled(y), scaled(x + 1), top + scaled(y + 3)}, ink);
    }
  }
  const TSize extent = canvas.TextExtent(Caption.View());
  const int x = size + scaled(kCaptionGap), y = (Height - extent.Height) / 2;
  PaintText(canvas, x, y, Caption.View(), Usable() ? clWindowText : clGrayText, clBtnFace);
  if (Focused())
    PaintFocusRect(canvas, TRect{x - 2, y, x + extent.Width + 2, y + extent.Height}.Intersect(ClientRect()));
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
