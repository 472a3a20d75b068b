// The FreeType engine against Windows' rules: sizes at 96 pixels per inch,
// the cell height of the win metrics, widths as sums of rounded advances,
// face substitution, every Czech letter inked, and clipping at every edge.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/font_engine.h"
#include "platform/freetype/font_faces.h"
#include "platform/short_string.h"

namespace kvelo {
namespace {

TFont MakeFont(const char* name, int size, TFontStyles style, TColor color = clWhite) {
  TFont font;
  font.Name = name;
  font.Size = size;
  font.Style = style;
  font.Color = color;
  return font;
}

// The three fonts the saver draws with.
const TFont kVerseFont = MakeFont("Times New Roman CE", 18, fsBold | fsItalic);
const TFont kReferenceFont = MakeFont("Arial CE", 10, fsBold | fsItalic, MakeColor(255, 255, 204));
const TFont kDateFont = MakeFont("Arial CE", 15, 0, MakeColor(255, 128, 0));
const TFont kSaverFonts[] = {kVerseFont, kReferenceFont, kDateFont};

const std::string kPangram = Utf8ToCp1250("Příliš žluťoučký kůň úpěl ďábelské ódy");
const std::string kVerseLine = Utf8ToCp1250("Blahoslavení chudí v duchu, neboť jejich je království nebeské.");

TSize Extent(const TFont& font, std::string_view text) { return PlatformFontEngine().TextExtent(font, text); }

// The text drawn alone on a black bitmap just large enough for its cell,
// with room around it for overhanging ink.
TBitmap Render(const TFont& font, std::string_view text, int margin = 8) {
  const TSize size = Extent(font, text);
  TBitmap bitmap;
  bitmap.SetSize(size.Width + 2 * margin, size.Height + 2 * margin);
  PlatformFontEngine().DrawGlyphs(font, text, bitmap, margin, margin, clBlack);
  return bitmap;
}

int InkedPixels(const TBitmap& bitmap, TColor background = clBlack) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) count += bitmap.Pixel(x, y) != background;
  return count;
}

bool LiberationInstalled() {
  FaceFinder finder;
  return finder.Find("Liberation Serif", 0).Family == "Liberation Serif" &&
         finder.Find("Liberation Sans", 0).Family == "Liberation Sans";
}

TEST(FontEngineSize, PointsBecomePixelsAt96PerInch) {
  const struct { int points, pixels; } cases[] = {{18, 24}, {15, 20}, {10, 13}, {8, 11}, {12, 16}, {9, 12}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointsToPixels(c.points), c.pixels) << c.points << " pt";
    // The em dash of Times New Roman and its clones is exactly one em wide,
    // so it shows the em height the face was set to.
    for (TFontStyles style : {0u, fsBold | fsItalic})
      EXPECT_EQ(Extent(MakeFont("Times New Roman CE", c.points, style), "\x97").Width, c.pixels)
          << c.points << " pt, style " << style;
  }
}

TEST(FontEngineMetrics, HeightIsTheWinAscentPlusDescentForEveryText) {
  if (!LiberationInstalled()) GTEST_SKIP() << "needs fonts-liberation2";
  EXPECT_EQ(Extent(kVerseFont, "Hj").Height, 26);  // 24-pixel Liberation Serif Bold Italic
  for (const TFont& font : kSaverFonts) {
    const int height = Extent(font, "Hj").Height;
    EXPECT_GT(height, PointsToPixels(font.Size)) << font.Name;
    for (std::string_view text : {std::string_view(kVerseLine), std::string_view(kPangram), std::string_view("..."),
                                  std::string_view(" "), std::string_view()})
      EXPECT_EQ(Extent(font, text).Height, height) << font.Name << ": " << Cp1250ToUtf8(text);
  }
}

TEST(FontEngineMetrics, WidthIsTheSumOfTheCharactersWithoutKerning) {
  const std::string texts[] = {"AV", "To", "Yo", "LT", "ff", "W.", kPangram, kVerseLine, "a   ", "   "};
  for (const TFont& font : kSaverFonts) {
    EXPECT_EQ(Extent(font, "").Width, 0) << font.Name;
    for (const std::string& text : texts) {
      int sum = 0;
      for (char c : text) sum += Extent(font, std::string_view(&c, 1)).Width;
      EXPECT_EQ(Extent(font, text).Width, sum) << font.Name << ": \"" << Cp1250ToUtf8(text) << '"';
    }
  }
}

TEST(FontEngineMetrics, TrailingSpacesWiden) {
  for (const TFont& font : kSaverFonts) {
    const int space = Extent(font, " ").Width;
    EXPECT_GT(space, 0) << font.Name;
    EXPECT_EQ(Extent(font, "neboť  ").Width, Extent(font, "neboť").Width + 2 * space) << font.Name;
  }
}

TEST(FontEngineFaces, CentralEuropeanNamesFindTheFaceOrAClone) {
  if (!LiberationInstalled()) GTEST_SKIP() << "needs fonts-liberation2";
  const std::vector<std::string> serif = {"Times New Roman", "Liberation Serif", "Tinos"};
  const std::vector<std::string> sans = {"Arial", "Liberation Sans", "Arimo"};
  const struct {
    const char* name;
    TFontStyles style;
    const std::vector<std::string>& accepted;
  } cases[] = {
      {"Times New Roman CE", fsBold | fsItalic, serif},
      {"Times New Roman CE", 0, serif},
      {"Times New Roman", fsItalic, serif},
      {"Arial CE", 0, sans},
      {"Arial CE", fsBold | fsItalic, sans},
      {"Arial CE", fsBold, sans},
  };
  FT_Library library;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FaceFinder finder;
  for (const auto& c : cases) {
    const FaceChoice choice = finder.Find(c.name, c.style);
    EXPECT_FALSE(choice.Substituted) << c.name;
    EXPECT_NE(std::find(c.accepted.begin(), c.accepted.end(), choice.Family), c.accepted.end())
        << c.name << " gave " << choice.Family;
    // The real bold and italic faces, not the regular one made over.
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, choice.File.c_str(), choice.Index, &face), 0) << choice.File;
    EXPECT_EQ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0, (c.style & fsBold) != 0) << c.name << " " << choice.File;
    EXPECT_EQ((face->style_flags & FT_STYLE_FLAG_ITALIC) != 0, (c.style & fsItalic) != 0)
        << c.name << " " << choice.File;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

TEST(FontEngineFaces, UnknownFacesFallBackToAGenericOneWithCzechLetters) {
  FaceFinder finder;
  for (const char* name : {"Kvelo Nonexistent CE", "Kvelo Nonexistent"}) {
    const FaceChoice choice = finder.Find(name, 0);
    EXPECT_TRUE(choice.Substituted) << name;
    EXPECT_EQ(choice.Wanted, "Kvelo Nonexistent");
    EXPECT_FALSE(choice.Family.empty()) << name;
  }
  const FaceChoice system = finder.Find("System", 0);
  EXPECT_FALSE(system.Substituted);
  EXPECT_FALSE(system.Family.empty());

  const TFont missing = MakeFont("Kvelo Nonexistent CE", 12, 0);
  EXPECT_GT(Extent(missing, kPangram).Width, 0);
  EXPECT_GT(InkedPixels(Render(missing, kPangram)), 0);
}

TEST(FontEngineDrawing, EveryCzechLetterLeavesInk) {
  std::string letters = kPangram;
  letters += Utf8ToCp1250("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY ľĺŕäôÄÔĽĹŔ");
  for (const TFont& font : kSaverFonts)
    for (char c : letters) {
      if (c == ' ') continue;
      EXPECT_GT(InkedPixels(Render(font, std::string_view(&c, 1))), 0)
          << font.Name << ": " << Cp1250ToUtf8(std::string_view(&c, 1));
    }
  EXPECT_EQ(InkedPixels(Render(kVerseFont, "   ")), 0);
}

TEST(FontEngineDrawing, InkLiesBetweenBackgroundAndFontColour) {
  // Through the canvas, which fills the cell with the brush first.
  const TColor blue = MakeColor(0, 0, 255);
  TBitmap bitmap;
  bitmap.SetSize(700, 40);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Font = kReferenceFont;  // pale yellow (255, 255, 204)
  canvas.Brush.Color = blue;
  canvas.TextOut(0, 0, kPangram);
  const TSize cell = canvas.TextExtent(kPangram);
  int full = 0, partial = 0;
  for (int y = 0; y < cell.Height; ++y)
    for (int x = 0; x < cell.Width; ++x) {
      const TColor p = bitmap.Pixel(x, y);
      // Along the line from blue to pale yellow: red equals green, and blue
      // falls from 255 to 204 as they rise.
      ASSERT_EQ(RedOf(p), GreenOf(p)) << x << "," << y;
      ASSERT_NEAR(BlueOf(p), 255 - RedOf(p) * 51 / 255, 1) << x << "," << y;
      full += p == kReferenceFont.Color;
      partial += p != blue && p != kReferenceFont.Color;
    }
  EXPECT_GT(full, 0);
  EXPECT_GT(partial, 0);  // anti-aliased edges
}

TEST(FontEngineDrawing, TextSitsOnTheWinAscentBaseline) {
  // "_" hangs below the baseline and "H" stands on it: in the cell, H's
  // bottom row is the last above the baseline, the ascent from the top.
  TBitmap h = Render(kDateFont, "H", 0);
  int bottom = -1;
  for (int y = 0; y < h.Height(); ++y)
    for (int x = 0; x < h.Width(); ++x)
      if (RedOf(h.Pixel(x, y)) > 128) bottom = y;
  const int height = Extent(kDateFont, "H").Height;
  // Liberation Sans at 20 pixels: win ascent 18, descent 4.
  if (LiberationInstalled()) {
    EXPECT_EQ(bottom, 17);
  }
  EXPECT_GT(bottom, height / 2);
  EXPECT_LT(bottom, height);
}

TEST(FontEngineDrawing, UnderlineAndStrikeOutRunAcrossTheText) {
  const struct {
    TFontStyles style;
    bool ink;
  } cases[] = {{0, false}, {fsUnderline, true}, {fsStrikeOut, true}, {fsUnderline | fsStrikeOut, true}};
  for (const auto& c : cases) {
    const TFont font = MakeFont("Arial CE", 15, c.style);
    const TBitmap spaces = Render(font, "    ", 0);
    EXPECT_EQ(InkedPixels(spaces) > 0, c.ink) << c.style;
    EXPECT_EQ(Extent(font, "    "), Extent(kDateFont, "    ")) << c.style;
  }
}

TEST(FontEngineDrawing, UndefinedBytesDrawTheMissingGlyphBox) {
  for (const TFont& font : kSaverFonts) {
    EXPECT_GT(Extent(font, "\x81").Width, 0) << font.Name;
    EXPECT_GT(InkedPixels(Render(font, "\x81")), 0) << font.Name;
  }
  // Every byte, controls included, measures and draws.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_GT(InkedPixels(Render(kVerseFont, all)), 0);
}

// A character Windows-1250 lacks (from a verse file in UTF-8) is drawn as
// the font has it, not as the '?' that stands for it among the bytes; a
// text of the code page's characters draws the same in either form.
TEST(FontEngineDrawing, ForeignCharactersAsTheFontHasThem) {
  const auto draw = [](const ShortString& text) {
    TBitmap bitmap;
    bitmap.SetSize(200, 60);
    bitmap.Canvas().Font = kVerseFont;
    bitmap.Canvas().Brush.Color = clBlack;
    bitmap.Canvas().TextOut(8, 8, text);
    return bitmap;
  };
  const auto same = [](const TBitmap& a, const TBitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
  };
  const ShortString greek = ShortString::FromUtf8("λόγος");
  ASSERT_TRUE(greek.HasForeignCharacters());
  EXPECT_FALSE(same(draw(greek), draw(ShortString(greek.View())))) << "drawn as five question marks";
  EXPECT_GT(InkedPixels(draw(greek)), 0);
  EXPECT_NE(TBitmap().Canvas().TextExtent(greek).Width, 0);
  // Only the foreign character differs from the bytes' drawing.
  const ShortString mixed = ShortString::FromUtf8("žluťoučký λ");
  EXPECT_TRUE(same(draw(mixed.Left(9)), draw(ShortString(Utf8ToCp1250("žluťoučký")))));
}

TEST(FontEngineDrawing, ClippedTextMatchesTheUnclippedPixels) {
  // A reference drawn well inside a large bitmap; then the same text drawn
  // into a small window of it at shifted positions must give exactly that
  // window, and write nothing outside the small bitmap (guard pixels of a
  // larger buffer around it).
  const std::string text = kPangram.substr(0, 12);
  const TSize cell = Extent(kVerseFont, text);
  const int pad = 40;
  TBitmap reference;
  reference.SetSize(cell.Width + 2 * pad, cell.Height + 2 * pad);
  PlatformFontEngine().DrawGlyphs(kVerseFont, text, reference, pad, pad, clBlack);

  const int width = 50, height = 15, guard = 64;
  const int pitch = width + 2 * guard;
  const TColor sentinel = MakeColor(1, 2, 3);
  const struct {
    int x, y;
  } positions[] = {{-20, -10},
                   {-cell.Width + 5, 0},
                   {10, -cell.Height + 3},
                   {45, 12},
                   {-5, 2},
                   {width - 1, height - 1},
                   {-cell.Width, -cell.Height},
                   {width, height},
                   {-100000, 5},
                   {100000, 5},
                   {5, -100000},
                   {5, 100000}};
  for (const auto& p : positions) {
    std::vector<uint32_t> buffer(static_cast<size_t>(pitch) * (height + 2 * guard), sentinel);
    TBitmap window;
    window.Attach(buffer.data() + guard * pitch + guard, width, height, pitch);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) window.SetPixel(x, y, clBlack);
    PlatformFontEngine().DrawGlyphs(kVerseFont, text, window, p.x, p.y, clBlack);

    for (int by = 0; by < height + 2 * guard; ++by)
      for (int bx = 0; bx < pitch; ++bx) {
        const int x = bx - guard, y = by - guard;
        const TColor got = buffer[static_cast<size_t>(by) * pitch + bx];
        if (x < 0 || y < 0 || x >= width || y >= height) {
          ASSERT_EQ(got, sentinel) << "wrote outside at " << x << "," << y << " drawing at " << p.x << "," << p.y;
          continue;
        }
        const int rx = x - p.x + pad, ry = y - p.y + pad;
        const bool inside = rx >= 0 && ry >= 0 && rx < reference.Width() && ry < reference.Height();
        ASSERT_EQ(got, inside ? reference.Pixel(rx, ry) : clBlack)
            << "pixel " << x << "," << y << " drawing at " << p.x << "," << p.y;
      }
  }
}

}  // namespace
}  // namespace kvelo
