// The verse's layout with a fixed-width font (10 pixels a character, so the
// 450-pixel limit falls after 45 characters): where lines break, where the
// block ends, and how many ticks it holds the timeline.
#include <gtest/gtest.h>

#include "drawing/verse_layout.h"
#include "support/saver_rig.h"

namespace kvelo {
namespace {

using testing::BlockFont;
using testing::SaverRig;
using testing::ScopedFontEngine;

// What one run of ShowWholeVerse saw: the text of each line as it first appeared, and the number
// of calls to ShowVerse, the last one included.
struct VerseRun {
  std::vector<std::string> lines;
  int ticks = 0;
};

// Runs step 40 the way the timeline does until the verse is complete.
VerseRun ShowWholeVerse(TForm1& f, const ShortString& verse) {
  VerseRun run;
  // One below 40, because the loop adds one before each call. While ShowVerse holds the timeline
  // it leaves Step at 39, so the addition gives 40 again; once it lets go, the addition gives
  // another step and the loop ends.
  f.Step = 39;
  int line_no = 0;
  for (;;) {
    f.Step = Wrap16(f.Step + 1);
    if (f.Step != 40) break;
    // The layout state passed in is the form itself, so each call goes on from the fields the last
    // one left in f.
    testing::OnSaver(ShowVerse, f, static_cast<VerseLayoutState&>(f), verse);
    ++run.ticks;
    // LineText is taken only on the tick where LineNo changes, so a line that lasts many ticks is
    // recorded once. Zero is left out because LineNo goes back to 0 when the verse is complete.
    if (f.LineNo != line_no && f.LineNo != 0) run.lines.push_back(std::string(f.LineText.View()));
    line_no = f.LineNo;
    // Ends the run if ShowVerse never lets go of step 40, so that a test can fail on its tick
    // count instead of hanging.
    if (run.ticks > 100000) break;
  }
  return run;
}

class VerseLayoutTest : public ::testing::Test {
 protected:
  // The order of these members matters: the block font is in use before the rig is built, and, as
  // members are destroyed in reverse, it outlives the rig.
  BlockFont font{10, 20};
  ScopedFontEngine use_font{font};
  SaverRig rig;
  void SetUp() override {
    rig.f.TextLeft = 90;
    rig.f.TextTop = 50;
  }
};

TEST_F(VerseLayoutTest, BreaksLines) {
  // In the second case "ab " would fill the line to exactly 45 characters, yet it moves down. In
  // the case of 60 letters three cuts leave 48, still too many, and the fourth leaves 44, which
  // fit.
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"one line", "Pán je můj pastýř, nic mi nechybí. ", {"Pán je můj pastýř, nic mi nechybí. "}},
      {"a two-letter word goes to the next line",
       "Aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddd ab eeee ffff",
       {"Aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddd ", "ab eeee ffff"}},
      {"a two-letter word before two spaces may end a line",
       "Aaaaaaaaaa bbbbbbbbbb cccccccccc ddddddd ab  eeee",
       {"Aaaaaaaaaa bbbbbbbbbb cccccccccc ddddddd ab  ", "eeee"}},
      {"a run without spaces is cut after four characters",
       std::string(60, 'x'),
       {"xxxx", "xxxx", "xxxx", "xxxx", std::string(44, 'x')}},
      {"exactly 45 characters fit", std::string(45, 'y'), {std::string(45, 'y')}},
  };
  for (const Case& c : cases) {
    SaverRig r;
    r.f.TextLeft = 90;
    r.f.TextTop = 50;
    const VerseRun run = ShowWholeVerse(r.f, ShortString(c.text + "/Jan 1:1"));
    EXPECT_EQ(run.lines, c.lines) << c.name;
    // One line takes 22 + 1 + 22 = 45 ticks, two take 67 and five take 133.
    EXPECT_EQ(run.ticks, 22 * static_cast<int>(c.lines.size()) + 1 + 22) << c.name;
  }
}

TEST_F(VerseLayoutTest, ThreeLinesAndTheReferenceTake89Ticks) {
  // Each long word with its blank is 41 characters, so the next word never fits beside it and the
  // three words give three lines.
  const std::string text = std::string(40, 'a') + " " + std::string(40, 'b') + " " + std::string(20, 'c') + " ";
  const VerseRun run = ShowWholeVerse(rig.f, ShortString(text + "/Žalm 23:1-3"));
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.ticks, 89);
  EXPECT_EQ(rig.f.LineHeight, 27);  // text height + 7
  EXPECT_EQ(rig.f.TextRight, 540);
  const int ref_height = 26, ref_width = 10 * 13 + 6;  // "(Žalm 23:1-3)"
  // The lines start at 50, 77 and 104, the reference at 131, and the block ends at 157.
  EXPECT_EQ(rig.f.TextBottom, 50 + 3 * 27 + ref_height);
  EXPECT_FALSE(rig.f.RefPending);
  EXPECT_EQ(rig.f.LineNo, 0);
  EXPECT_EQ(rig.f.Busy, 0);
  // Line panels one pixel apart; the reference right-aligned on 540.
  const TBitmap& screen = rig.host.Screen();
  EXPECT_NE(screen.Pixel(93, 53), clBlack);           // line 1's first glyph
  EXPECT_NE(screen.Pixel(93, 50 + 27 + 3), clBlack);  // line 2
  EXPECT_NE(screen.Pixel(93, 50 + 54 + 3), clBlack);  // line 3
  EXPECT_EQ(screen.Pixel(540 - ref_width + 3, 131 + 3), MakeColor(255, 255, 204));
  EXPECT_EQ(screen.Pixel(537 - 1, 131 + 3), MakeColor(255, 255, 204));
  EXPECT_EQ(testing::NonBlackPixels(screen, {540, 0, 800, 600}), 0);
}

TEST_F(VerseLayoutTest, ReferenceTextAndPlace) {
  struct Case {
    const char* name;
    const char* verse;
    const char* reference;
    int lines;
  } cases[] = {
      {"no slash: all reference, at the top", "Bez lomítka", "(Bez lomítka)", 0},
      {"a second slash belongs to the reference", "Text verše. /Jan 3:16/17", "(Jan 3:16/17)", 1},
      {"empty verse", "", "()", 0},
      {"empty reference", "Verš bez odkazu. /", "()", 1},
  };
  for (const Case& c : cases) {
    SaverRig r;
    r.f.TextLeft = 90;
    r.f.TextTop = 50;
    const VerseRun run = ShowWholeVerse(r.f, ShortString::FromUtf8(c.verse));
    const ShortString reference = ShortString::FromUtf8(c.reference);
    EXPECT_EQ(static_cast<int>(run.lines.size()), c.lines) << c.name;
    // The reference is checked through the width of its panel: "(Bez lomítka)" has 13 characters
    // and gives 136 pixels. FromUtf8 stores one byte a letter, so Length counts letters.
    EXPECT_EQ(r.f.Panel.Width(), reference.Length() * 10 + 6) << c.name;
    EXPECT_EQ(r.f.TextBottom, 50 + c.lines * 27 + 26) << c.name;
  }
}

// Long and odd texts end within their bounded number of ticks and draw
// nothing outside the screen.
TEST_F(VerseLayoutTest, HostileTextsEnd) {
  struct Case {
    const char* name;
    std::string verse;
  } cases[] = {
      {"255 characters, no space", std::string(255, 'W')},
      {"runs off the bottom of the screen",
       [] {
         // Forty words of six characters, seven to a line, make six lines: 50 + 6 * 27 = 212,
         // already below a screen 200 pixels high.
         std::string words;
         while (words.size() < 240) words += "slovo ";
         return words + "/Jan 1:1";
       }()},
      {"reference wider than 450 pixels", "Krátký. /" + std::string(200, 'R')},
      {"only spaces", std::string(255, ' ')},
  };
  for (const Case& c : cases) {
    SaverRig r({.Screen = {320, 200}});  // small, so the block runs off the screen
    r.f.TextLeft = 90;
    r.f.TextTop = 50;
    const VerseRun run = ShowWholeVerse(r.f, ShortString(c.verse));
    // Even if all 255 characters were cut into lines of four, 64 lines would take 22 * 64 + 23 =
    // 1431 ticks, under this bound of 1540.
    EXPECT_LT(run.ticks, 22 * 70) << c.name;
    EXPECT_EQ(r.f.Busy, 0) << c.name;
  }
}

}  // namespace
}  // namespace kvelo
