/*
 * Ties controls to their parent and form with plain pointers that own nothing, and walks up the
 * parent links to find a control's position and whether it can take input. Destruction and
 * re-parenting both undo the old links first, through Detach.
 */
#include "platform/control.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dialog_form.h"

namespace kvelo {

int MulDiv(int a, int m, int d) {
  // The product is taken in 64 bits and rounded as a magnitude, the sign put back last: 3 * 3 / 2
  // gives (9 + 1) / 2 = 5, and -3 gives -5. d must not be zero.
  const long long p = static_cast<long long>(a) * m;
  const long long q =
      (std::llabs(p) + std::llabs(static_cast<long long>(d)) / 2) / std::llabs(static_cast<long long>(d));
  return static_cast<int>((p < 0) != (d < 0) ? -q : q);
}

TControl::~TControl() { Detach(); }

void TControl::Detach() {
  for (TControl* child : children_) child->parent_ = nullptr;
  children_.clear();
  if (parent_) std::erase(parent_->children_, this);
  if (form_) form_->Forget(*this);
  parent_ = nullptr;
  form_ = nullptr;
}

void TControl::SetParent(TDialogForm& form, TControl* parent) {
  Detach();
  form_ = &form;
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    form.roots_.push_back(this);
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

TPoint TControl::ClientOrigin() const {
  TPoint p{Left, Top};
  for (const TControl* c = parent_; c; c = c->parent_) {
    p.X += c->Left;
    p.Y += c->Top;
  }
  return p;
}

bool TControl::Usable() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->Visible || !c->Enabled) return false;
  return form_ != nullptr;
}

bool TControl::Focused() const { return form_ && form_->ActiveControl() == this; }

void TControl::SetFocus() {
  if (form_ && CanFocus()) form_->SetActiveControl(this);
}

void TControl::ChangeScale(int m, int d) {
  // Edges are scaled, not the width: at 3 / 2, Left 3 and Width 3 become 5 and 9 - 5 = 4, so
  // neighbours sharing an edge still meet.
  const int left = MulDiv(Left, m, d), top = MulDiv(Top, m, d);
  SetBounds(left, top, MulDiv(Left + Width, m, d) - left, MulDiv(Top + Height, m, d) - top);
}

void TControl::Click() {
  if (OnClick) OnClick();
}

}  // namespace kvelo
