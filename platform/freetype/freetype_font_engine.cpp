// The font engine of POSIX systems: fontconfig finds the face, FreeType draws
// it, measured and placed as Windows measures and places its fonts. Faces are
// opened once per name, style and pixel size, and kept for the whole run.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/device_pixels.h"
#include "platform/font_engine.h"
#include "platform/freetype/font_faces.h"
#include "platform/freetype/sized_face.h"

namespace kvelo {
namespace {

// Blends one glyph's coverage at (left, top), clipped to the bitmap. Each
// pixel is blended over what it holds: the cell's background, or the ink of
// a neighbour that an italic glyph leans into.
void BlendGlyph(TBitmap& target, int64_t left, int64_t top, const Glyph& glyph, TColor color) {
  const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(left + glyph.Width, target.DeviceWidth());
  const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(top + glyph.Rows, target.DeviceHeight());
  for (int64_t y = y0; y < y1; ++y) {
    const uint8_t* coverage = glyph.Coverage.data() + (y - top) * glyph.Width;
    uint32_t* row = target.Row(static_cast<int>(y));
    for (int64_t x = x0; x < x1; ++x)
      if (const unsigned a = coverage[x - left]) row[x] = a == 255 ? color : BlendCoverage(row[x], color, a);
  }
}

void FillLine(TBitmap& target, int64_t left, int64_t right, int64_t top, int thickness, TColor color) {
  const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(right, target.DeviceWidth());
  const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(top + thickness, target.DeviceHeight());
  for (int64_t y = y0; y < y1; ++y)
    for (int64_t x = x0; x < x1; ++x) target.Row(static_cast<int>(y))[x] = color;
}

class FreeTypeFontEngine final : public FontEngine {
 public:
  FreeTypeFontEngine() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      std::fprintf(stderr, "kvelo: FreeType could not start; texts will not show\n");
      return;
    }
    // The classic TrueType hinter honours the fonts' device widths (hdmx),
    // as GDI does, so hinted advances match Windows pixel for pixel.
    FT_UInt version = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(library_, "truetype", "interpreter-version", &version);
  }
  ~FreeTypeFontEngine() override {
    fonts_.clear();  // faces before the library that made them
    if (library_) FT_Done_FreeType(library_);
  }

  TSize TextExtent(const TFont& font, std::string_view cp1250) override { return Extent(font, Bytes{cp1250}); }
  TSize ForeignTextExtent(const TFont& font, const ShortString& text) override {
    return Extent(font, CodePoints{text});
  }

  // The canvas has filled the cell with `background` already, so blending
  // over the pixels there is blending over it. On a bitmap of scale s the
  // glyphs are rendered at s times the size, each at s times its pen
  // position at 1x (rounded as every device coordinate is), so a line has
  // the same breaks and extent at every scale.
  void DrawGlyphs(const TFont& font, std::string_view cp1250, TBitmap& target, int x, int y,
                  TColor /*background*/) override {
    Draw(font, Bytes{cp1250}, target, x, y);
  }
  void DrawForeignGlyphs(const TFont& font, const ShortString& text, TBitmap& target, int x, int y,
                         TColor /*background*/) override {
    Draw(font, CodePoints{text}, target, x, y);
  }

 private:
  // A text as the glyphs of its characters: Windows-1250 bytes, or a short
  // string's code points, which take in the characters the code page lacks.
  struct Bytes {
    std::string_view Text;
    size_t Size() const { return Text.size(); }
    const Glyph& Of(SizedFace& face, size_t i) const { return face.GlyphOf(static_cast<uint8_t>(Text[i])); }
  };
  struct CodePoints {
    const ShortString& Text;
    size_t Size() const { return static_cast<size_t>(Text.Length()); }
    const Glyph& Of(SizedFace& face, size_t i) const {
      return face.GlyphOfCodePoint(Text.CodePointAt(static_cast<int>(i) + 1));
    }
  };

  template <typename Text>
  TSize Extent(const TFont& font, const Text& text) {
    CachedFont& cached = FontFor(font, 1);
    // Without any face a text still takes room, so layouts stay sane.
    if (!cached.Face) return {static_cast<int>(text.Size()) * cached.Pixels / 2, cached.Pixels};
    int width = 0;
    for (size_t i = 0; i < text.Size(); ++i) width += text.Of(*cached.Face, i).Advance;
    return {width, cached.Face->Height()};
  }

  template <typename Text>
  void Draw(const TFont& font, const Text& text, TBitmap& target, int x, int y) {
    const double s = target.Scale();
    CachedFont& cached = FontFor(font, 1);
    if (!cached.Face || target.DeviceWidth() <= 0 || target.DeviceHeight() <= 0) return;
    SizedFace& metrics = *cached.Face;
    CachedFont& drawn = s == 1 ? cached : FontFor(font, s);
    if (!drawn.Face) return;
    SizedFace& face = *drawn.Face;
    const int64_t baseline = ToDevicePixel(static_cast<long>(y) + metrics.Ascent(), s);
    int64_t pen = x;  // logical
    for (size_t i = 0; i < text.Size(); ++i) {
      const Glyph& glyph = text.Of(face, i);
      if (glyph.Width > 0)
        BlendGlyph(target, ToDevicePixel(pen, s) + glyph.Left, baseline - glyph.Top, glyph, font.Color);
      pen += text.Of(metrics, i).Advance;
    }
    if (font.Style & fsUnderline)
      FillLine(target, ToDevicePixel(x, s), ToDevicePixel(pen, s), baseline + face.UnderlineOffset(),
               face.LineThickness(), font.Color);
    if (font.Style & fsStrikeOut)
      FillLine(target, ToDevicePixel(x, s), ToDevicePixel(pen, s), baseline + face.StrikeOutOffset(),
               face.LineThickness(), font.Color);
  }

  struct CachedFont {
    std::string Name;
    int Pixels = 0;
    TFontStyles Style = 0;  // bold and italic only: the rest is drawing
    std::unique_ptr<SizedFace> Face;
  };

  // The face of the font at `scale` times its pixel size, to the nearest
  // whole pixel.
  CachedFont& FontFor(const TFont& font, double scale) {
    const int pixels = std::max(1, ToDevicePixel(std::max(1, PointsToPixels(font.Size)), scale));
    const TFontStyles style = font.Style & (fsBold | fsItalic);
    auto same = [&](const CachedFont& f) { return f.Pixels == pixels && f.Style == style && f.Name == font.Name; };
    if (last_ && same(*last_)) return *last_;
    for (auto& cached : fonts_)
      if (same(*cached)) return *(last_ = cached.get());

    auto cached = std::make_unique<CachedFont>();
    cached->Name = font.Name;
    cached->Pixels = pixels;
    cached->Style = style;
    if (library_) {
      const FaceChoice choice = finder_.Find(font.Name, style);
      if (choice.Substituted && !choice.Family.empty())
        ReportOnce(choice.Wanted, "kvelo: font \"" + choice.Wanted +
                                      "\" is not installed, nor one with its widths; using \"" + choice.Family +
                                      "\", so lines may break differently\n");
      cached->Face = SizedFace::Open(library_, choice, pixels, style);
      if (!cached->Face)
        ReportOnce(font.Name, "kvelo: no usable font for \"" + font.Name + "\"; its texts will not show\n");
    }
    fonts_.push_back(std::move(cached));
    return *(last_ = fonts_.back().get());
  }

  void ReportOnce(const std::string& key, const std::string& message) {
    for (const auto& reported : reported_)
      if (reported == key) return;
    reported_.push_back(key);
    std::fputs(message.c_str(), stderr);
  }

  FT_Library library_ = nullptr;
  FaceFinder finder_;
  std::vector<std::unique_ptr<CachedFont>> fonts_;  // stable addresses for last_
  CachedFont* last_ = nullptr;                      // the font of the previous call: the usual one
  std::vector<std::string> reported_;               // names already complained about on stderr
};

}  // namespace

FontEngine& PlatformFontEngine() {
  static FreeTypeFontEngine engine;
  return engine;
}

}  // namespace kvelo
