// The saver window's creation, its input handlers and the cursor jiggle.
// Any key, any button (the wheel too), or a mouse movement of more than 4 pixels on one axis
// between two mouse events closes it, and closing it ends the program.
#include "saver/form1.h"

#include <cstdlib>
#include <string>

#include "saver/stored_pictures.h"

namespace kvelo {

bool IsSaverSwitch(const std::string& argument) {
  for (const char* form : {"/s", "/S", "-s", "-S", "s", "S"})
    if (argument == form) return true;
  return false;
}

TForm1::TForm1(TApplication& application)
    : TForm(application), Timer1(application), VerseFile(application.Rt.VerseFileReading) {
  // The window as stored with it.
  Caption = ShortString::FromUtf8("Kvelo - šetřič");
  BorderStyle = TBorderStyle::bsNone;
  FormStyle = TFormStyle::fsStayOnTop;
  WindowState = TWindowState::wsMaximized;
  Timer1.Interval = 30;
  Timer1.OnTimer = [this] { Timer1Timer(); };
  LoadStoredPictures(*this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  UseVerseFile = false;
  if (!IsSaverSwitch(Application.Rt.ParamStr(1))) WindowState = TWindowState::wsMinimized;
  Color = clBlack;
  FirstMouseMove = true;
  FirstTick = true;
  LastMouseX = -1;
  LastMouseY = -1;
  Dice.SetSeed(Application.Rt.Seed());
  Panel = TBitmap();
  LineNo = 0;
  Busy = 0;
  Cursor = TCursor::crNone;
}

void TForm1::FormShow() {
  AdoptScreenScale();
  JiggleCursor();
}

void TForm1::AdoptScreenScale() {
  // Panel and the pictures are drawn at the screen's scale, so that copying
  // them onto it moves device pixels one for one.
  const double scale = Surface.Scale();
  if (Panel.Scale() == scale) return;
  Panel.SetScale(scale);
  LoadStoredPictures(*this, scale);
}

void TForm1::FormDestroy() { Panel = TBitmap(); }

void TForm1::FormKeyDown(uint16_t, TShiftState) {
  if (Hosting == SaverHosting::Standalone) Close();
}

void TForm1::FormKeyPress(char) {
  if (Hosting == SaverHosting::Standalone) Close();
}

void TForm1::FormMouseDown(TMouseButton, TShiftState, int, int) {
  if (Hosting == SaverHosting::Standalone) Close();
}

// A wheel is a button of the mouse as well: a turn of it is a touch.
void TForm1::FormMouseWheel(TWheelAxis, int, TShiftState) {
  if (Hosting == SaverHosting::Standalone) Close();
}

void TForm1::FormMouseMove(TShiftState, int x, int y) {
  const Int X = Wrap16(x), Y = Wrap16(y);
  // Each event is compared with the one before it, on each axis alone; the
  // first event only records where the mouse is.
  if (!FirstMouseMove && Hosting == SaverHosting::Standalone) {
    if (std::abs(LastMouseX - X) > 4 || std::abs(LastMouseY - Y) > 4) Close();
  }
  LastMouseX = X;
  LastMouseY = Y;
  FirstMouseMove = false;
}

void TForm1::FormResize() {
  // A new size (a preview pane resized, a monitor added or changed): what was
  // drawn is gone, and the block starts a new cycle laid out for the new
  // screen on the next tick, as on the very first one.
  AdoptScreenScale();
  Canvas().Brush.Color = clBlack;
  Canvas().FillRect({0, 0, ClientWidth(), ClientHeight()});
  // The next tick draws: what was forecast for the old screen is void.
  Timer1.QuietFor(0);
  if (FirstTick) return;
  Busy = 0;
  LineNo = 0;
  RefPending = false;
  WipePhase = 0;
  FirstTick = true;
}

void TForm1::JiggleCursor() {
  if (Hosting == SaverHosting::Standalone) Application.Host.KeepDisplayAwake();
}

}  // namespace kvelo
