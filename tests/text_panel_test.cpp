// Panel's two preparations: blanking to a size, and one line of text with
// its 3-pixel black margin, measured in the font the caller set.
#include <gtest/gtest.h>

#include "drawing/text_panel.h"
#include "saver/picture_sequences.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::BlockFont;
using testing::SaverRig;
using testing::ScopedFontEngine;

TEST(TextPanelTest, ClearPanelGivesExactlyTheSizeAllBlack) {
  SaverRig rig;
  rig.f.VersePicIndex = 1;
  LoadPanelFromImage(rig.f, rig.f.kveloobr_[8]);  // a picture first
  for (auto [w, h] : {std::pair{30, 12}, {200, 3}, {1, 1}, {0, 0}, {85, 86}}) {
    ClearPanel(rig.f.Panel, Wrap16(w), Wrap16(h));
    EXPECT_EQ(rig.f.Panel.Width(), w);
    EXPECT_EQ(rig.f.Panel.Height(), h);
    EXPECT_EQ(testing::NonBlackPixels(rig.f.Panel), 0) << w << "x" << h;
  }
}

TEST(TextPanelTest, TextSitsInsideAThreePixelMargin) {
  BlockFont font(10, 20);
  ScopedFontEngine use_font(font);
  SaverRig rig;
  SetPanelFont(rig.f.Panel, "Arial CE", 15, 0, clWhite);
  DrawTextPanel(rig.f.Panel, "ab");
  EXPECT_EQ(rig.f.Panel.Width(), 26);
  EXPECT_EQ(rig.f.Panel.Height(), 26);
  EXPECT_EQ(testing::NonBlackPixels(rig.f.Panel), 400);
  EXPECT_EQ(testing::NonBlackPixels(rig.f.Panel, {3, 3, 23, 23}), 400);
  DrawTextPanel(rig.f.Panel, "ab  ");  // trailing spaces are measured
  EXPECT_EQ(rig.f.Panel.Width(), 46);
  DrawTextPanel(rig.f.Panel, "");
  EXPECT_EQ(rig.f.Panel.Width(), 6);
  EXPECT_EQ(testing::NonBlackPixels(rig.f.Panel), 0);
}

// With the real fonts: each rendering is sized by its own font and keeps
// nothing of the one before.
TEST(TextPanelTest, ConsecutiveTextsInDifferentFonts) {
  SaverRig rig;
  SetPanelFont(rig.f.Panel, "Times New Roman CE", 18, fsBold | fsItalic, clWhite);
  DrawTextPanel(rig.f.Panel, ShortString::FromUtf8("Příliš žluťoučký kůň"));
  const int big_width = rig.f.Panel.Width(), big_height = rig.f.Panel.Height();
  SetPanelFont(rig.f.Panel, "Arial CE", 10, fsBold | fsItalic, MakeColor(255, 255, 204));
  DrawTextPanel(rig.f.Panel, ShortString::FromUtf8("(Jan 3:16)"));
  EXPECT_LT(rig.f.Panel.Width(), big_width);
  EXPECT_LT(rig.f.Panel.Height(), big_height);
  EXPECT_EQ(rig.f.Panel.Height(), rig.f.Panel.Canvas().TextHeight("Hj") + 6);
  // Margins stay black; the glyphs are pale yellow blended onto black.
  const TBitmap& p = rig.f.Panel;
  EXPECT_EQ(testing::NonBlackPixels(p, {0, 0, p.Width(), 3}) +
                testing::NonBlackPixels(p, {0, p.Height() - 3, p.Width(), p.Height()}),
            0);
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) ASSERT_LE(BlueOf(p.Pixel(x, y)), RedOf(p.Pixel(x, y)));
}

}  // namespace
}  // namespace kvelo
