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

struct SaverRig : HeadlessSaver {
  explicit SaverRig(int width = 800, int height = 600, CivilDate today = {15, 7, 2001}, uint32_t seed = 1,
                    std::vector<std::string> arguments = {"/s"}, std::string program_directory = "/nonexistent/",
                    std::string user_config_directory = {}, FileReading verse_file_reading = FileReading::InTick,
                    double scale = 1, std::string shared_config_directory = {})
      : HeadlessSaver(width, height, today, seed, std::move(arguments), std::move(program_directory), scale,
                      std::move(user_config_directory), verse_file_reading, std::move(shared_config_directory)) {}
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
