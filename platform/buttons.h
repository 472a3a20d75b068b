// The two kinds of button a dialog has: the push button, which acts when it
// is clicked, and the check box, which a click ticks or unticks. Both click
// on a press and a release over them, or on Space while they have the focus;
// a push button also on Enter, and the dialog's default one on Enter from
// anywhere else.
#pragma once
#include "platform/control.h"

namespace kvelo {

class TButton : public TControl {
 public:
  TButton() { TabStop = true; }

  bool Default = false;  // the dialog's default button: Enter presses it wherever the focus is

  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool KeyDown(uint16_t key, TShiftState shift) override;

  bool Pressed() const { return pressed_; }
  // A push button; a check box is not one.
  virtual bool IsPushButton() const { return true; }
  // The button that Enter presses now: the focused push button, or the
  // default one while the focus is on no other push button.
  bool TakesEnter() const;

 private:
  bool tracking_ = false;  // the left button went down over it and is held
  bool pressed_ = false;   // ... and the mouse is over it now
};

class TCheckBox : public TButton {
 public:
  bool Checked = false;

  void Paint(TCanvas& canvas) override;
  bool KeyDown(uint16_t key, TShiftState shift) override;
  bool IsPushButton() const override { return false; }
  // Ticks or unticks, then runs OnClick.
  void Click() override;
};

}  // namespace kvelo
