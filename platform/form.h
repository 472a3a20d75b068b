// The form model: a top-level window as the saver's class library knew it.
// A form holds the window's properties and its canvas and receives the
// window's events through virtual handlers; a host makes it a real window.
#pragma once
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/short_string.h"

namespace kvelo {

class TApplication;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TBorderStyle { bsNone, bsSingle, bsDialog };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter };
enum class TCursor { crDefault, crNone };
enum class TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };  // the extra ones: back, forward
enum class TWheelAxis { Vertical, Horizontal };

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

// Virtual key codes that the saver and its dialog tell apart.
enum VirtualKey : uint16_t {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_OTHER = 255  // any key without a code of its own here
};

class TForm {
 public:
  explicit TForm(TApplication& application);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  TApplication& Application;

  ShortString Caption;
  TWindowState WindowState = TWindowState::wsNormal;
  TBorderStyle BorderStyle = TBorderStyle::bsSingle;
  TFormStyle FormStyle = TFormStyle::fsNormal;
  TPosition Position = TPosition::poDesigned;
  TColor Color = MakeColor(192, 192, 192);
  TCursor Cursor = TCursor::crDefault;
  int Width = 0;  // outer size, frame included
  int Height = 0;
  int ModalResult = 0;

  int ClientWidth() const { return Surface.Width(); }
  int ClientHeight() const { return Surface.Height(); }
  TCanvas& Canvas() { return Surface.Canvas(); }
  bool Visible() const { return visible_; }

  void Show();
  void Hide();
  // The main form's closing ends the program; a modal one's ends its loop.
  void Close();
  int ShowModal();

  // Events, called by the host (and by Show, Close and the application).
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormDestroy() {}
  virtual void FormKeyDown(uint16_t /*key*/, TShiftState /*shift*/) {}
  virtual void FormKeyPress(char /*key*/) {}
  virtual void FormMouseDown(TMouseButton /*button*/, TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  virtual void FormMouseUp(TMouseButton /*button*/, TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  virtual void FormMouseMove(TShiftState /*shift*/, int /*x*/, int /*y*/) {}
  // A turn of a wheel; `delta` is positive away from the user (up) or to
  // the right, in the window system's own steps.
  virtual void FormMouseWheel(TWheelAxis /*axis*/, int /*delta*/, TShiftState /*shift*/) {}
  // The client area got a new size (or scale); Surface is already the new one.
  virtual void FormResize() {}
  // Drawing of the whole client area, for forms that draw themselves
  // (dialogs); the saver window has none, its surface keeps its pixels.
  virtual void FormPaint() {}

  // The client area's pixels: memory of the host's window, or a bitmap of
  // the form's own while no window shows it.
  TBitmap Surface;
  DamageList Damage;  // what changed on Surface since the host showed it

 private:
  bool visible_ = false;
  bool modal_ = false;
};

}  // namespace kvelo
