// Temporary: replaced by the FreeType engine.
#include "platform/bitmap.h"
#include "platform/font_engine.h"

namespace kvelo {
namespace {
class BoxFontEngine final : public FontEngine {
 public:
  TSize TextExtent(const TFont& font, std::string_view text) override {
    const int h = PointsToPixels(font.Size);
    return {static_cast<int>(text.size()) * h / 2, h};
  }
  void DrawGlyphs(const TFont&, std::string_view, TBitmap&, int, int, TColor) override {}
};
}  // namespace
FontEngine& PlatformFontEngine() {
  static BoxFontEngine engine;
  return engine;
}
}  // namespace kvelo
