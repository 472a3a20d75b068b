#include "platform/dialog_form.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/buttons.h"
#include "platform/dialog_look.h"
#include "platform/window_frame.h"

namespace kvelo {
namespace {

void AlignChildren(const std::vector<TControl*>& controls, TRect area) {
  for (TControl* c : controls) {
    if (!c->Visible || c->Align != TAlign::alBottom) continue;
    c->SetBounds(area.Left, area.Bottom - c->Height, area.Width(), c->Height);
    area.Bottom -= c->Height;
  }
  for (TControl* c : controls) {
    if (!c->Visible || c->Align != TAlign::alClient) continue;
    c->SetBounds(area.Left, area.Top, std::max(area.Width(), 0), std::max(area.Height(), 0));
  }
  for (TControl* c : controls) AlignChildren(c->Children(), c->ClientRect());
}

void ScaleControls(const std::vector<TControl*>& controls, int m, int d) {
  for (TControl* c : controls) {
    c->ChangeScale(m, d);
    ScaleControls(c->Children(), m, d);
  }
}

void CollectTabStops(const std::vector<TControl*>& controls, std::vector<TControl*>& out) {
  std::vector<TControl*> sorted = controls;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder < b->TabOrder; });
  for (TControl* c : sorted) {
    if (c->CanFocus()) out.push_back(c);
    CollectTabStops(c->Children(), out);
  }
}

// The last created control on top, as the window system stacks siblings.
TControl* HitIn(const std::vector<TControl*>& controls, int x, int y) {
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    TControl* c = *it;
    if (!c->Visible || !c->Enabled) continue;
    const TRect r = c->BoundsRect();
    if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) continue;
    if (TControl* inner = HitIn(c->Children(), x - c->Left, y - c->Top)) return inner;
    return c;
  }
  return nullptr;
}

}  // namespace

TDialogForm::TDialogForm(TApplication& application) : TForm(application) {
  BorderStyle = TBorderStyle::bsDialog;
  Color = clBtnFace;
  Font.Name = "System";
  Font.Color = clWindowText;
  SetFontHeight(13);
  PixelsPerInch = application.Host.ScreenPixelsPerInch();
}

TDialogForm::~TDialogForm() {
  // Controls that outlive the form (members of a derived form are gone by
  // now; others may not be) must not reach back into it.
  while (!roots_.empty()) roots_.back()->Detach();
}

void TDialogForm::SetFontHeight(int pixels) {
  font_height_ = std::max(pixels, 1);
  Font.Size = std::max(MulDiv(font_height_, 72, 96), 1);  // the engines take points at 96 per inch
}

TSize TDialogForm::ClientSize() const {
  if (Surface.Width() > 0 && Surface.Height() > 0) return {Surface.Width(), Surface.Height()};
  return ClientSizeFor(*this);
}

void TDialogForm::SetClientSize(int width, int height) {
  const TSize outer = OuterSizeFor(BorderStyle, {width, height});
  Width = outer.Width;
  Height = outer.Height;
}

void TDialogForm::ScaleBy(int m, int d) {
  if (m == d || m <= 0 || d <= 0) return;
  const TSize client = ClientSize();
  ScaleControls(roots_, m, d);
  SetFontHeight(MulDiv(font_height_, m, d));
  SetClientSize(MulDiv(client.Width, m, d), MulDiv(client.Height, m, d));
}

void TDialogForm::Realign() {
  const TSize client = ClientSize();
  AlignChildren(roots_, {0, 0, client.Width, client.Height});
  aligned_for_ = client;
}

void TDialogForm::SetActiveControl(TControl* control) {
  if (!control || control->CanFocus()) active_ = control;
}

std::vector<TControl*> TDialogForm::TabList() const {
  std::vector<TControl*> list;
  CollectTabStops(roots_, list);
  return list;
}

void TDialogForm::SelectNext(bool forward) {
  const std::vector<TControl*> list = TabList();
  if (list.empty()) return;
  const auto it = std::find(list.begin(), list.end(), active_);
  const int n = static_cast<int>(list.size());
  int i = it == list.end() ? (forward ? 0 : n - 1) : static_cast<int>(it - list.begin()) + (forward ? 1 : -1);
  active_ = list[static_cast<size_t>((i % n + n) % n)];
}

TButton* TDialogForm::DefaultButton() const {
  for (TControl* c : TabList())
    if (auto* button = dynamic_cast<TButton*>(c); button && button->Default && button->IsPushButton()) return button;
  return nullptr;
}

TControl* TDialogForm::ControlAt(int x, int y) const { return HitIn(roots_, x, y); }

void TDialogForm::Forget(TControl& control) {
  std::erase(roots_, &control);
  if (active_ == &control) active_ = nullptr;
  if (capture_ == &control) capture_ = nullptr;
}

void TDialogForm::Repaint() {
  if (Surface.Width() <= 0 || Surface.Height() <= 0) return;
  FormPaint();
  Application.Host.Present(*this);
}

void TDialogForm::FormShow() {
  if (!active_ || !active_->CanFocus()) {
    const std::vector<TControl*> list = TabList();
    active_ = list.empty() ? nullptr : list.front();
  }
  Repaint();
}

void TDialogForm::FormKeyDown(uint16_t key, TShiftState shift) {
  if (key == VK_TAB) {
    SelectNext((shift & ssShift) == 0);
  } else if (key == VK_ESCAPE) {
    Close();  // as the close box: the dialog ends without its OK
  } else {
    const bool used = active_ && active_->Usable() && active_->KeyDown(key, shift);
    // Enter that the focused control leaves (a check box's) presses the
    // default button, as in every dialog of the window system.
    if (!used && key == VK_RETURN) {
      if (TButton* button = DefaultButton()) button->Click();
    }
  }
  Repaint();
}

bool TDialogForm::MouseDownOnControl(TMouseButton button, TShiftState shift, int x, int y) {
  TControl* c = ControlAt(x, y);
  if (!c) return false;
  if (button == TMouseButton::mbLeft && c->CanFocus()) active_ = c;
  capture_ = c;
  const TPoint origin = c->ClientOrigin();
  c->MouseDown(button, shift, x - origin.X, y - origin.Y);
  Repaint();
  return true;
}

void TDialogForm::FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  MouseDownOnControl(button, shift, x, y);
}

void TDialogForm::FormMouseMove(TShiftState shift, int x, int y) {
  if (!capture_) return;
  const TPoint origin = capture_->ClientOrigin();
  capture_->MouseMove(shift, x - origin.X, y - origin.Y);
  Repaint();
}

void TDialogForm::FormMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // Released first: the release may click a button whose handler runs a
  // modal loop of its own.
  TControl* c = capture_;
  capture_ = nullptr;
  if (!c) return;
  const TPoint origin = c->ClientOrigin();
  c->MouseUp(button, shift, x - origin.X, y - origin.Y);
  Repaint();
}

void TDialogForm::FormPaint() {
  const TSize client = ClientSize();
  if (!(client == aligned_for_)) Realign();
  TCanvas& canvas = Canvas();
  canvas.Font = Font;
  FillArea(canvas, {0, 0, client.Width, client.Height}, Color);
  PaintSurface(canvas);
  for (TControl* c : roots_) PaintControl(*c, Surface, c->Left, c->Top);
}

void TDialogForm::PaintControl(TControl& control, TBitmap& target, int x, int y) {
  if (!control.Visible || control.Width <= 0 || control.Height <= 0) return;
  // Each control paints into a bitmap of its own size, which clips it and
  // its children to its bounds.
  TBitmap own;
  own.SetSize(control.Width, control.Height);
  own.Canvas().Font = Font;
  control.Paint(own.Canvas());
  for (TControl* child : control.Children()) PaintControl(*child, own, child->Left, child->Top);
  target.Canvas().Draw(x, y, own);
}

}  // namespace kvelo
