// The stored pictures and their rotation: sizes and black margins of all 27,
// the wrap of each set, Panel and holders after a rotation, and a whole
// cycle on screen that leaves no trail along the slide paths.
#include <gtest/gtest.h>

#include "saver/picture_sequences.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::SaverRig;

// One row per stored picture; the tests find the bitmap by this name through Store, so a row needs
// a name that Store can parse.
struct PictureSize {
  const char* name;
  int width, height;
};

const PictureSize kPictures[] = {
    {"datobr1", 200, 131},   {"datobr2", 188, 146},  {"datobr3", 192, 178},  {"datobr4", 163, 194},
    {"datobr5", 182, 190},   {"datobr6", 197, 172},  {"datobr7", 172, 192},  {"datobr8", 200, 200},
    {"datobr9", 200, 169},   {"datobr10", 154, 139}, {"kveloobr1", 75, 109}, {"kveloobr2", 84, 103},
    {"kveloobr3", 85, 123},  {"kveloobr4", 80, 139}, {"kveloobr5", 82, 123}, {"kveloobr6", 84, 108},
    {"kveloobr7", 66, 110},  {"kveloobr8", 80, 131}, {"kveloobr9", 80, 156}, {"kveloobr10", 85, 86},
    {"kveloobr11", 78, 119}, {"lista1", 522, 40},    {"lista2", 546, 42},    {"lista3", 576, 26},
    {"lista4", 549, 39},     {"lista5", 693, 38},    {"lista6", 640, 40},
};

// The number after the prefix is one-based and the arrays are zero-based, so "datobr10" gives
// datobr_.at(9). A name with neither of the first two prefixes is taken as a lista one. The
// reference points into the form, so the rig must outlive it.
const TImage& Store(TForm1& f, const std::string& name) {
  const auto number = [&](size_t prefix) { return static_cast<size_t>(std::stoi(name.substr(prefix))) - 1; };
  if (name.rfind("datobr", 0) == 0) return f.datobr_.at(number(6));
  if (name.rfind("kveloobr", 0) == 0) return f.kveloobr_.at(number(8));
  return f.lista_.at(number(5));
}

TEST(PictureTest, EveryPictureHasItsSizeAndABlackMargin) {
  SaverRig rig;
  for (const PictureSize& p : kPictures) {
    const TBitmap& picture = Store(rig.f, p.name).Picture;
    SCOPED_TRACE(p.name);
    // The sizes are asserted, not just expected, because the pixel loop below runs to the table's
    // width and height.
    ASSERT_EQ(picture.Width(), p.width);
    ASSERT_EQ(picture.Height(), p.height);
    EXPECT_LE(picture.Palette().size(), 256u);
    EXPECT_FALSE(picture.Palette().empty()) << "a 256-colour picture";
    long margin_ink = 0, inner_ink = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        // The margin is two pixels on each side: for the 200 x 131 datobr1 the inside is x 2 to
        // 197 and y 2 to 128.
        const bool margin = x < 2 || y < 2 || x >= p.width - 2 || y >= p.height - 2;
        (margin ? margin_ink : inner_ink) += picture.Pixel(x, y) != clBlack;
      }
    EXPECT_EQ(margin_ink, 0);
    // More than a twentieth of the whole area must be lit, over 1310 pixels for datobr1.
    EXPECT_GT(inner_ink, p.width * p.height / 20) << "the picture shows something";
  }
}

TEST(PictureTest, SetsWrapAroundToTheirFirstPicture) {
  struct Case {
    void (*next)(SaverState&);
    Int SaverState::*index;
    int count;
  } cases[] = {
      {NextDatPicture, &SaverState::DatIndex, 10},
      {NextVersePicture, &SaverState::VersePicIndex, 11},
      {NextListPicture, &SaverState::ListIndex, 6},
  };
  for (const Case& c : cases) {
    SaverRig rig;
    // The index names the picture the next call shows, and the call then moves it on. Starting at
    // the count, one call must bring it to 1, never to 0 or count + 1.
    rig.f.*c.index = Wrap16(c.count);
    c.next(rig.f);
    EXPECT_EQ(rig.f.*c.index, 1) << c.count;
    // As many calls as there are pictures make a full round: for the lists 2, 3, 4, 5, 6 and 1
    // again.
    for (int i = 0; i < c.count; ++i) c.next(rig.f);
    EXPECT_EQ(rig.f.*c.index, 1) << c.count;
  }
}

TEST(PictureTest, RotationFillsHolderAndPanel) {
  SaverRig rig;
  // Index 4 shows the fourth picture, 80 x 139, which is element 3 of the store.
  rig.f.VersePicIndex = 4;
  NextVersePicture(rig.f);
  EXPECT_EQ(rig.f.kveloobr.Width(), 80);
  EXPECT_EQ(rig.f.kveloobr.Height(), 139);
  EXPECT_EQ(rig.f.Panel.Width(), 80);
  EXPECT_EQ(rig.f.Panel.Height(), 139);
  EXPECT_EQ(rig.f.Panel.Pixel(40, 70), rig.f.kveloobr_[3].Picture.Pixel(40, 70));

  rig.f.ListIndex = 5;
  NextListPicture(rig.f);
  EXPECT_EQ(rig.f.lista.Width(), 693);
  EXPECT_EQ(rig.f.Panel.Width(), 693);
  EXPECT_EQ(rig.f.Panel.Height(), 38);

  // The date pictures leave Panel alone.
  rig.f.DatIndex = 8;
  NextDatPicture(rig.f);
  EXPECT_EQ(rig.f.datobr.Width(), 200);
  // Panel still has the size of the fifth list picture, shown before the date picture.
  EXPECT_EQ(rig.f.Panel.Width(), 693);
  EXPECT_EQ(rig.f.Panel.Height(), 38);
}

TEST(PictureTest, StoresStayUnchangedAfterManyRotations) {
  SaverRig rig;
  std::vector<TBitmap> before;
  for (const PictureSize& p : kPictures) before.push_back(Store(rig.f, p.name).Picture);
  rig.f.DatIndex = rig.f.VersePicIndex = rig.f.ListIndex = 1;
  // A hundred rounds pass the end of each set several times, the longest, of 11, nine times.
  for (int i = 0; i < 100; ++i) {
    NextDatPicture(rig.f);
    NextVersePicture(rig.f);
    NextListPicture(rig.f);
    // Drawing on Panel must not reach a store.
    rig.f.Panel.Canvas().Brush.Color = clWhite;
    rig.f.Panel.Canvas().FillRect({0, 0, 50, 50});
  }
  for (size_t i = 0; i < std::size(kPictures); ++i) {
    const TBitmap& now = Store(rig.f, kPictures[i].name).Picture;
    for (int y = 0; y < now.Height(); ++y)
      for (int x = 0; x < now.Width(); ++x) ASSERT_EQ(now.Pixel(x, y), before[i].Pixel(x, y)) << kPictures[i].name;
  }
}

// Two whole cycles headless: once every item is erased, nothing is left
// on the screen but the verse picture (erased only in the next cycle).
TEST(PictureTest, WholeCycleLeavesNoTrail) {
  SaverRig rig({.Screen = {1024, 768}, .Today = {16, 7, 2024}, .Seed = 11});
  int cycles = 0;
  int previous_step = 0;
  // The tick limit ends the loop if the cycle stalls, and the count of cycles at the end then
  // fails.
  for (int tick = 0; tick < 6000 && cycles < 2; ++tick) {
    rig.Tick();
    // Only the change from step 99 to 0 ends a cycle; the zero that previous_step starts with is
    // not counted as one.
    if (previous_step == 99 && rig.f.Step == 0) {
      ++cycles;
      // The verse picture stands at the left of the text block.
      const TRect picture{rig.f.OffsetX, rig.f.TextTop + rig.f.OffsetY, rig.f.OffsetX + rig.f.kveloobr.Width(),
                          rig.f.TextTop + rig.f.OffsetY + rig.f.kveloobr.Height()};
      // The two counts are equal only if no lit pixel lies outside the picture's rectangle.
      EXPECT_EQ(testing::NonBlackPixels(rig.host.Screen()), testing::NonBlackPixels(rig.host.Screen(), picture))
          << "after cycle " << cycles;
      // Without this a wholly black screen would pass the comparison above.
      EXPECT_GT(testing::NonBlackPixels(rig.host.Screen(), picture), 0);
    }
    previous_step = rig.f.Step;
  }
  EXPECT_EQ(cycles, 2);
}

}  // namespace
}  // namespace kvelo
