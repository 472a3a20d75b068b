// TForm1, the saver window: the black full-screen surface everything is
// drawn on and the timer that drives the timeline. It owns the saver's state
// and adds the event handlers; the timeline's scenes work on both.
#pragma once
#include <string>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "saver/saver_hosting.h"
#include "saver/saver_state.h"
#include "verses/verse_file_cache.h"

namespace kvelo {

class TForm2;

class TForm1 : public TForm, public SaverState {
 public:
  explicit TForm1(TApplication& application);
  ~TForm1() override;

  TTimer Timer1;
  TForm2* Form2 = nullptr;   // the settings dialog, created right after this window
  VerseFileCache VerseFile;  // what the verse file gave, kept until it changes

  // Event handlers.
  void FormCreate() override;
  void FormShow() override;
  void FormDestroy() override;
  void FormKeyDown(uint16_t key, TShiftState shift) override;
  void FormKeyPress(char key) override;
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void FormMouseMove(TShiftState shift, int x, int y) override;
  void FormMouseWheel(TWheelAxis axis, int delta, TShiftState shift) override;
  void FormResize() override;
  void Timer1Timer();

  // Panel and the stored pictures at the scale of the screen's surface.
  void AdoptScreenScale();

  // Keeps the display awake, as the host does it (the cursor moved a pixel
  // and back where it is local); a standalone saver only.
  void JiggleCursor();
  // Embedded in another program's window (xscreensaver, previews): the
  // cursor, the input and the display's blanking are that program's.
  SaverHosting Hosting = SaverHosting::Standalone;
};

// True when the first argument asks for saver mode.
bool IsSaverSwitch(const std::string& argument);

}  // namespace kvelo
