// A form that is a dialog: a grey surface with controls on it, the keyboard
// focus moving among them in tab order, presses going to the control under
// the mouse, and the whole client area painted again after every key or
// button event (a dialog is small; there is nothing to gain by less).
#pragma once
#include <vector>

#include "platform/control.h"
#include "platform/font_engine.h"
#include "platform/form.h"

namespace kvelo {

class TButton;

class TDialogForm : public TForm {
 public:
  explicit TDialogForm(TApplication& application);
  ~TDialogForm() override;

  TFont Font;  // the controls' font
  // The screen's, from the host: the window system's own marks (the check
  // box's square) grow with it, whatever the layout was designed at.
  int PixelsPerInch = 96;
  // The font's height in pixels; Font.Size follows it.
  int FontHeight() const { return font_height_; }
  void SetFontHeight(int pixels);

  // The client area: the surface's while a host shows the form, otherwise
  // what the frame leaves of the outer size.
  TSize ClientSize() const;
  // Sets the outer size that gives this client area.
  void SetClientSize(int width, int height);
  // A layout designed at d pixels per inch, shown at m: scales every
  // control, the client area and the font by m / d.
  void ScaleBy(int m, int d);
  // Docks the aligned controls of every parent: alBottom ones along the
  // bottom at their height, then alClient ones into what is left.
  void Realign();

  TControl* ActiveControl() const { return active_; }
  void SetActiveControl(TControl* control);
  // Focusable controls in tab order: each parent's children by TabOrder,
  // a parent's children in the parent's place.
  std::vector<TControl*> TabList() const;
  // Moves the focus to the next (or previous) control of the tab list.
  void SelectNext(bool forward);
  // The usable push button marked Default, if there is one.
  TButton* DefaultButton() const;
  // The innermost visible, enabled control at a client point; null over the
  // form's own surface. A disabled control lets presses through to what is
  // under it.
  TControl* ControlAt(int x, int y) const;

  // Paints the client area now, when a host shows it, and presents it.
  void Repaint();

  void FormShow() override;
  void FormKeyDown(uint16_t key, TShiftState shift) override;
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FormMouseMove(TShiftState shift, int x, int y) override;
  void FormMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void FormPaint() override;

 protected:
  // Hands a press to the control under it. False when it fell on the
  // form's own surface, which a form's own FormMouseDown then handles.
  bool MouseDownOnControl(TMouseButton button, TShiftState shift, int x, int y);
  // Paints what the form itself shows under its controls.
  virtual void PaintSurface(TCanvas& /*canvas*/) {}

 private:
  friend class TControl;
  void Forget(TControl& control);
  void PaintControl(TControl& control, TBitmap& target, int x, int y);

  std::vector<TControl*> roots_;  // controls placed straight on the surface
  TControl* active_ = nullptr;    // has the keyboard focus
  TControl* capture_ = nullptr;   // took the mouse press being held
  int font_height_ = 13;
  TSize aligned_for_{-1, -1};  // the client size Realign last laid out
};

}  // namespace kvelo
