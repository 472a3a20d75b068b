// How the picture generator's scribe spells a Latin word: long s only
// where a letter follows, round r only after a bow and only in the
// stricter hand, the Tironian et, the Lord's name contracted, and the
// word's punctuation and capital kept.
#include "tools/artgen/src/scribal_spelling.hpp"

#include <gtest/gtest.h>

#include <string>

namespace artgen {
namespace {

TEST(ScribalSpelling, WritesTheScribesLetterForms) {
  struct Case {
    std::string word;
    bool contract;
    std::string written;
  };
  const Case cases[] = {
      {"sanctus", false, "$anctus"},      // long s inside, round s at the end
      {"saeculis.", false, "$aeculis."},  // the stop does not make the s inner
      {"est", true, "e$t"},
      {"et", false, "&"},  // the Tironian note in either hand
      {"et:", true, "&:"},
      {"corde", true, "co2de"},  // round r after o in the stricter hand
      {"corde", false, "corde"},
      {"ardor", true, "ardo2"},   // not after a, which has no bow to lean on
      {"dominus", true, "dn~s"},  // the Lord's name contracted
      {"domino:", true, "dn~o:"},
      {"dominum", true, "dn~m"},      // and not contracted a second time
      {"dominus", false, "dominus"},  // the rounder hand writes it out
      {"Sion", true, "Sion"},         // a verse's capital stays a capital
  };
  for (const Case& c : cases) EXPECT_EQ(scribal_spelling(c.word, c.contract), c.written) << c.word;
}

TEST(ScribalSpelling, DropsSomeFinalMsButNotAll) {
  // A final m after a vowel becomes a stroke over that vowel in some
  // words: the page should show both spellings, and a dropped m leaves
  // the rest of the word as it was.
  int dropped = 0, kept = 0;
  for (std::string w : {"tuorum", "inimicorum", "eum", "aeternum", "saeculum", "meam", "vitam", "manducandum",
                        "sanguinem", "carnem", "illum", "testamentum", "memoriam", "suum"}) {
    std::string s = scribal_spelling(w, true);
    if (s.back() == '~') {
      ++dropped;
      EXPECT_EQ(s.size(), w.size()) << w;
    } else {
      ++kept;
      EXPECT_EQ(s.back(), 'm') << w;
    }
  }
  EXPECT_GT(dropped, 0);
  EXPECT_GT(kept, 0);
}

}  // namespace
}  // namespace artgen
