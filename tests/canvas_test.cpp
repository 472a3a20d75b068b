// The canvas primitives the saver relies on, pixel by pixel on small
// bitmaps: lines without their end point, whole-pixel scaling, the
// rectangle's border, and resizing that keeps the top-left.
#include <gtest/gtest.h>

#include <string>

#include "platform/bitmap.h"

namespace kvelo {
namespace {

// Rows of '#' (not black) and '.' (black).
std::string Picture(const TBitmap& b) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) s += b.Pixel(x, y) == clBlack ? '.' : '#';
    s += '\n';
  }
  return s;
}

TBitmap Blank(int w, int h) {
  TBitmap b;
  b.SetSize(w, h);
  return b;
}

TEST(CanvasTest, LinesLeaveOutTheirEndPoint) {
  struct Case {
    TPoint from, to;
    const char* picture;
  } cases[] = {
      {{1, 1}, {5, 1}, "......\n.####.\n......\n"},
      {{5, 1}, {1, 1}, "......\n..####\n......\n"},
      {{2, 0}, {2, 3}, "..#...\n..#...\n..#...\n"},
      {{0, 0}, {3, 3}, "#.....\n.#....\n..#...\n"},
      {{3, 1}, {3, 1}, "......\n......\n......\n"},
      {{-5, 1}, {99, 1}, "......\n######\n......\n"},  // clipped
  };
  for (const Case& c : cases) {
    TBitmap b = Blank(6, 3);
    b.Canvas().Pen = {clWhite, 1};
    b.Canvas().MoveTo(c.from.X, c.from.Y);
    b.Canvas().LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(Picture(b), c.picture) << c.from.X << "," << c.from.Y << " -> " << c.to.X << "," << c.to.Y;
  }
}

TEST(CanvasTest, StretchRepeatsAndDropsWholePixels) {
  TBitmap source = Blank(4, 1);
  const TColor colours[4] = {MakeColor(1, 0, 0), MakeColor(2, 0, 0), MakeColor(3, 0, 0), MakeColor(4, 0, 0)};
  for (int x = 0; x < 4; ++x) source.SetPixel(x, 0, colours[x]);
  TBitmap wide = Blank(8, 2);
  wide.Canvas().StretchDraw({0, 0, 8, 2}, source);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(wide.Pixel(x, 1), colours[x / 2]);
  TBitmap narrow = Blank(2, 1);
  narrow.Canvas().StretchDraw({0, 0, 2, 1}, source);
  EXPECT_EQ(narrow.Pixel(0, 0), colours[0]);
  EXPECT_EQ(narrow.Pixel(1, 0), colours[2]);
}

TEST(CanvasTest, RectangleBorderInPenInteriorInBrush) {
  TBitmap b = Blank(5, 4);
  b.Canvas().Pen = {clWhite, 1};
  b.Canvas().Brush.Color = clBlack;
  b.Canvas().Rectangle(0, 0, 5, 4);
  EXPECT_EQ(Picture(b), "#####\n#...#\n#...#\n#####\n");
}

TEST(CanvasTest, ResizingKeepsTheTopLeftAndBlackensTheRest) {
  TBitmap b = Blank(3, 2);
  b.Canvas().Brush.Color = clWhite;
  b.Canvas().FillRect({0, 0, 3, 2});
  b.SetSize(5, 3);
  EXPECT_EQ(Picture(b), "###..\n###..\n.....\n");
  b.SetSize(2, 1);
  EXPECT_EQ(Picture(b), "##\n");
  b.SetSize(4, 2);
  EXPECT_EQ(Picture(b), "##..\n....\n");
}

}  // namespace
}  // namespace kvelo
