// A saver on the headless host with a fixed day and seed, for tests that run
// it tick by tick; and a fixed-width font whose glyphs are solid blocks, for
// tests where exact break points and pixels matter.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "hosts/headless/headless_saver.h"
#include "platform/font_engine.h"
#include "saver/form1.h"
#include "saver/settings_dialog.h"
#include "saver/start_up.h"
#include "saver/timeline.h"

namespace kvelo::testing {

// Every character is `width` pixels wide and the font `height` high; a glyph
// other than a space is a solid block in the font colour.
class BlockFont final : public FontEngine {
 public:
  BlockFont(int width = 10, int height = 20) : width_(width), height_(height) {}
  TSize TextExtent(const TFont&, std::string_view text) override {
    return {static_cast<int>(text.size()) * width_, height_};
  }
  void DrawGlyphs(const TFont& font, std::string_view text, TBitmap& target, int x, int y, TColor) override;

  std::string LastDrawn;  // the text of the last TextOut, Windows-1250

 private:
  int width_, height_;
};

// Puts a font engine in place for the lifetime of the object.
class ScopedFontEngine {
 public:
  explicit ScopedFontEngine(FontEngine& engine) { SetFontEngine(&engine); }
  ~ScopedFontEngine() { SetFontEngine(nullptr); }
};

// How a SaverRig's saver starts; a field left out keeps its default, so a
// test names only what it is about: SaverRig rig({.Screen = {40, 30}}).
struct SaverRigOptions {
  TSize Screen{800, 600};  // device pixels
  double Scale = 1;        // logical pixels to device pixels
  CivilDate Today{15, 7, 2001};
  uint32_t Seed = 1;
  std::vector<std::string> Arguments{"/s"};
  std::string ProgramDirectory = "/nonexistent/";  // where the program's verse file would be
  std::string UserConfigDirectory;                 // empty: the user has none
  std::string SharedConfigDirectory;               // empty: the machine has none
  FileReading VerseFileReading = FileReading::InTick;
};

struct SaverRig : HeadlessSaver {
  explicit SaverRig(SaverRigOptions options = {})
      : HeadlessSaver(options.Screen.Width, options.Screen.Height, options.Today, options.Seed,
                      std::move(options.Arguments), std::move(options.ProgramDirectory), options.Scale,
                      std::move(options.UserConfigDirectory), options.VerseFileReading,
                      std::move(options.SharedConfigDirectory)) {}
};

// One tick of a transition or the verse as the timeline runs it: on the
// saver window's stage, lowering Step while it holds the step.
// Tests write the transitions' 16-bit coordinates as plain numbers.
template <class T>
decltype(auto) AsSaverValue(T&& value) {
  if constexpr (std::is_same_v<std::decay_t<T>, int>) {
    return Wrap16(value);
  } else {
    return std::forward<T>(value);
  }
}

template <class Action, class... Arguments>
void OnSaver(Action action, TForm1& f, Arguments&&... arguments) {
  HoldStep(f, action(StageOf(f), f, AsSaverValue(std::forward<Arguments>(arguments))...));
}

// Number of device pixels of the bitmap inside the logical `area` that are
// not black: a check over a screen sees all of it at any scale.
long NonBlackPixels(const TBitmap& bitmap, TRect area);
long NonBlackPixels(const TBitmap& bitmap);
// A hash of every device pixel of the screen.
size_t ScreenHash(const TBitmap& screen);
// The device pixels under a logical area, clipped to the bitmap.
TRect DeviceArea(const TBitmap& bitmap, TRect area);

}  // namespace kvelo::testing
