// The canvas primitives the saver relies on, pixel by pixel on small
// bitmaps: lines without their end point, whole-pixel scaling, the
// rectangle's border, resizing that keeps the top-left, copies onto a
// window surface that show only what changed, and bitmap copies that are
// skipped only while both sides still hold the same pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
      {{1, 1}, {5, 1}, "......\n.####.\n......\n"}, {{5, 1}, {1, 1}, "......\n..####\n......\n"},
      {{2, 0}, {2, 3}, "..#...\n..#...\n..#...\n"}, {{0, 0}, {3, 3}, "#.....\n.#....\n..#...\n"},
      {{3, 1}, {3, 1}, "......\n......\n......\n"}, {{-5, 1}, {99, 1}, "......\n######\n......\n"},  // clipped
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

// A panel of `rows`: '#' white, '+' red, '.' black.
constexpr TColor kRed = MakeColor(255, 0, 0);

TBitmap Painted(const std::vector<std::string>& rows) {
  TBitmap b = Blank(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      b.SetPixel(x, y, rows[y][x] == '#' ? clWhite : rows[y][x] == '+' ? kRed : clBlack);
  return b;
}

std::vector<TColor> PixelsOf(const TBitmap& b) {
  std::vector<TColor> pixels;
  for (int y = 0; y < b.DeviceHeight(); ++y) pixels.insert(pixels.end(), b.Row(y), b.Row(y) + b.DeviceWidth());
  return pixels;
}

TEST(CanvasTest, ACopyOntoAWindowSurfaceShowsOnlyThePixelsThatChange) {
  // Long rows, so that the comparison's blocks and its pixel-by-pixel ends
  // both meet a difference.
  const std::string wide(40, '.');
  const TBitmap panel = Painted({wide, "....#" + std::string(30, '.') + "+...", wide, "#" + std::string(39, '.')});
  struct Case {
    const char* name;
    int first_x, first_y, second_x, second_y;
    std::vector<TRect> damage;  // after the second copy
  } cases[] = {
      {"the same place again", 3, 2, 3, 2, {}},
      // Two pixels further right: rows 1 and 3 of the panel change, each a
      // run of its own, from the first pixel that differs to the last (the
      // old copy's pixels left of the new one stay as they are).
      {"slid right", 3, 2, 5, 2, {{7, 3, 41, 4}, {5, 5, 6, 6}}},
      // A row down: four rows change, one run as wide as its widest row.
      {"slid down", 3, 2, 3, 3, {{3, 3, 39, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap surface = Blank(60, 10), plain = Blank(60, 10);
    DamageList damage;
    surface.TrackDamage(&damage);
    surface.Canvas().Draw(c.first_x, c.first_y, panel);
    plain.Canvas().Draw(c.first_x, c.first_y, panel);
    damage.Clear();
    surface.Canvas().Draw(c.second_x, c.second_y, panel);
    plain.Canvas().Draw(c.second_x, c.second_y, panel);
    EXPECT_EQ(PixelsOf(surface), PixelsOf(plain));
    std::vector<TRect> shown;
    for (int i = 0; i < damage.Count(); ++i) shown.push_back(damage[i]);
    EXPECT_EQ(shown, c.damage);
  }
}

// Copies in a row onto a window surface take what the last one left there
// as known; anything else written in between, to the surface or to the
// source, must end that. Each script runs on a surface that tracks damage
// and on a plain bitmap, which must agree after every step.
// The bitmap at `scale`, each logical pixel filled with its colour.
TBitmap AtScale(const TBitmap& b, double scale) {
  if (scale == 1) return b;
  TBitmap scaled;
  scaled.SetScale(scale);
  scaled.SetSize(b.Width(), b.Height());
  scaled.Canvas().StretchDraw({0, 0, b.Width(), b.Height()}, b);
  return scaled;
}

TEST(CanvasTest, CopiesInARowOntoAWindowSurfaceGiveWhatPlainCopiesGive) {
  struct Step {
    enum { Copy, CopyOther, Fill, ChangeSource, Skipped, Query } what;
    int x, y;
  };
  // `count` copies of the panel, each moved by (dx, dy) from the one before.
  const auto slide = [](int x, int y, int dx, int dy, int count) {
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) steps.push_back({Step::Copy, x + i * dx, y + i * dy});
    return steps;
  };
  const auto then = [](std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"sliding right, entering from the left edge", then(slide(-30, 3, 2, 0, 3), slide(5, 3, 2, 0, 2))},
      {"sliding up and down", then(slide(4, 20, 0, -2, 3), {{Step::Copy, 4, 18}})},
      // Long enough for the same pairs of rows to meet on a screen row again.
      {"sliding up the whole surface", slide(4, 26, 0, -2, 15)},
      {"sliding diagonally off the right edge", slide(30, 2, 3, 2, 3)},
      {"a fill between two copies", {{Step::Copy, 4, 4}, {Step::Fill, 10, 5}, {Step::Copy, 6, 4}}},
      {"another source between two copies", {{Step::Copy, 4, 4}, {Step::CopyOther, 8, 6}, {Step::Copy, 6, 4}}},
      {"the source changed between two copies",
       {{Step::Copy, 4, 4}, {Step::ChangeSource, 0, 0}, {Step::Copy, 4, 4}, {Step::Copy, 6, 4}}},
      {"a skipped copy between two", {{Step::Copy, 4, 4}, {Step::Skipped, 6, 4}, {Step::Copy, 8, 4}}},
      // The forecast of quiet ticks places the panel elsewhere between two
      // frames of a slide.
      {"a query elsewhere while sliding down",
       then(then(slide(4, 2, 0, 2, 3), {{Step::Query, 9, 5}}), slide(4, 8, 0, 2, 3))},
  };
  const std::string stripes = "#+..#.+#..+##...#+#.";
  // At a scale that is not whole most copies are mapped by logical pixels,
  // and a copy compares with the rows the last one left.
  for (const double scale : {1.0, 1.5, 2.8125}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at scale " + std::to_string(scale));
      const std::string reversed(stripes.rbegin(), stripes.rend()), black(40, '.');
      TBitmap panel = AtScale(
          Painted({stripes + stripes, black, stripes + reversed, reversed + stripes, black, stripes + stripes}), scale);
      const TBitmap other = AtScale(Painted({"++++", "+..+", "++++"}), scale);
      TBitmap surface = AtScale(Blank(48, 30), scale), plain = AtScale(Blank(48, 30), scale);
      DamageList damage;
      surface.TrackDamage(&damage);
      for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        for (TBitmap* b : {&surface, &plain}) {
          switch (step.what) {
            case Step::Copy: b->Canvas().Draw(step.x, step.y, panel); break;
            case Step::CopyOther: b->Canvas().Draw(step.x, step.y, other); break;
            case Step::Fill:
              b->Canvas().Brush.Color = kRed;
              b->Canvas().FillRect({step.x, step.y, step.x + 3, step.y + 2});
              break;
            case Step::Skipped:
              // Drawing left out where it is known to change nothing: here it
              // would, so both stay as they are.
              b->SkipDrawing(true);
              b->Canvas().Draw(step.x, step.y, panel);
              b->SkipDrawing(false);
              break;
            case Step::Query: (void)b->Canvas().DrawChangesNothing(step.x, step.y, panel); break;
            case Step::ChangeSource: break;
          }
        }
        if (step.what == Step::ChangeSource) panel.SetPixel(1, 0, kRed);
        ASSERT_EQ(PixelsOf(surface), PixelsOf(plain)) << "after step " << i + 1;
      }
    }
  }
}

TEST(CanvasTest, ABitmapCopiedAgainAfterEitherSideChangedIsACopyAgain) {
  struct Case {
    const char* name;
    std::function<void(TBitmap& source, TBitmap& copy)> change;
  } cases[] = {
      {"nothing changed", [](TBitmap&, TBitmap&) {}},
      {"source drawn on",
       [](TBitmap& s, TBitmap&) {
         s.Canvas().Brush.Color = kRed;
         s.Canvas().FillRect({0, 0, 2, 1});
       }},
      {"copy drawn on",
       [](TBitmap&, TBitmap& c) {
         c.Canvas().Brush.Color = kRed;
         c.Canvas().FillRect({1, 1, 3, 2});
       }},
      {"copy's pixel set", [](TBitmap&, TBitmap& c) { c.SetPixel(0, 0, kRed); }},
      {"copy resized and back",
       [](TBitmap&, TBitmap& c) {
         c.SetSize(1, 1);
         c.SetSize(4, 3);
       }},
      {"copy rescaled", [](TBitmap&, TBitmap& c) { c.SetScale(2); }},
      {"a third bitmap copied in",
       [](TBitmap&, TBitmap& c) {
         c = Painted({"+++", "+++"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap source = Painted({"#..#", ".##.", "#..#"});
    TBitmap copy;
    copy = source;
    c.change(source, copy);
    copy = source;
    EXPECT_EQ(copy.Width(), source.Width());
    EXPECT_EQ(copy.Scale(), source.Scale());
    EXPECT_EQ(PixelsOf(copy), PixelsOf(source));
  }
}

// The forecast of quiet ticks asks these on every tick; were they to count
// as writes, the screen would never be known to hold its last copy.
TEST(CanvasTest, QueriesLeaveTheBitmapUnwritten) {
  struct Case {
    const char* name;
    std::function<bool(const TCanvas&, const TBitmap& source)> query;
  } cases[] = {
      {"area has colour",
       [](const TCanvas& c, const TBitmap&) {
         return c.AreaHasColour({0, 0, 4, 3}, clBlack);
       }},
      {"copy changes nothing", [](const TCanvas& c, const TBitmap& s) { return c.DrawChangesNothing(0, 0, s); }},
      {"line changes nothing",
       [](const TCanvas& c, const TBitmap&) {
         return c.StraightLineChangesNothing({0, 1}, {4, 1});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap source = Painted({"#..#", ".##.", "#..#"});
    TBitmap screen;
    screen = source;
    const uint64_t writes = screen.Writes();
    const uint64_t content = screen.ContentId();
    c.query(screen.Canvas(), source);
    EXPECT_EQ(screen.Writes(), writes);
    EXPECT_EQ(screen.ContentId(), content);
    EXPECT_EQ(screen.ContentId(), source.ContentId()) << "still known to be the source's copy";
  }
}

}  // namespace
}  // namespace kvelo
