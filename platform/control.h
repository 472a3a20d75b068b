// A control of a dialog: a rectangle inside its parent (another control or
// the form's own surface) that paints itself, may take the keyboard focus
// and reacts to the mouse. The dialog form routes input to it.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/graphics_types.h"
#include "platform/short_string.h"

namespace kvelo {

class TDialogForm;

enum class TAlign { alNone, alBottom, alClient };

// a * m / d rounded to the nearest integer, halves away from zero: how
// positions, sizes and fonts are scaled from one resolution to another.
int MulDiv(int a, int m, int d);

class TControl {
 public:
  TControl() = default;
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  int Left = 0;  // in the parent's client coordinates
  int Top = 0;
  int Width = 0;
  int Height = 0;
  TAlign Align = TAlign::alNone;
  bool Visible = true;
  bool Enabled = true;
  bool TabStop = false;
  int TabOrder = 0;
  ShortString Caption;
  std::function<void()> OnClick;

  // Puts the control on `form`, inside `parent`, or on the form's own
  // surface when `parent` is null. Creation order is painting order.
  void SetParent(TDialogForm& form, TControl* parent = nullptr);
  TDialogForm* Form() const { return form_; }
  const std::vector<TControl*>& Children() const { return children_; }

  void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
  TRect ClientRect() const { return {0, 0, Width, Height}; }
  // The control's top-left in the form's client coordinates.
  TPoint ClientOrigin() const;
  // Visible and enabled, and so is every parent: it can take input.
  bool Usable() const;
  bool CanFocus() const { return TabStop && Usable(); }
  bool Focused() const;
  void SetFocus();
  // Scales position and size by m / d, keeping the right and bottom edges
  // where the scaled left edge plus the scaled width would round them.
  void ChangeScale(int m, int d);

  // Paints into a bitmap of the control's own size; the canvas font is the
  // form's.
  virtual void Paint(TCanvas& /*canvas*/) {}
  // Input in the control's own coordinates. The control that took a press
  // gets the moves and the release, wherever they happen.
  virtual void MouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  virtual void MouseMove(TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  virtual void MouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  // A key while the control has the focus; false when it does not use it.
  virtual bool KeyDown(uint16_t /*key*/, TShiftState /*shift*/) { return false; }
  virtual void Click();

 private:
  friend class TDialogForm;
  void Detach();

  TDialogForm* form_ = nullptr;
  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
};

}  // namespace kvelo
