// Where the manuscript's scribe may divide a Latin word at a line's end:
// the cuts must fall between syllables, never split qu, ch, ph or th or
// a stop and its liquid, and leave two letters on each side.
#include "tools/artgen/src/latin_syllables.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace artgen {
namespace {

TEST(LatinSyllables, CutsFallBetweenSyllables) {
  struct Case {
    std::string word;
    std::vector<size_t> cuts;
  };
  const Case cases[] = {
      {"dominus", {2, 4}},    // do-mi-nus: one consonant goes with the next vowel
      {"terra", {3}},         // ter-ra: of two, the last goes with the next
      {"sanctus", {4}},       // sanc-tus: of three, only the last
      {"patris", {2}},        // pa-tris: a stop and a liquid stay together
      {"ecclesia", {2, 5}},   // ec-cle-sia: cl together, vowels side by side left whole
      {"aliquando", {3, 7}},  // ali-quan-do: qu begins a syllable and is never split
      {"prophetae", {3, 6}},  // pro-phe-tae: ph together, ae left whole
      {"sede", {2}},          // se-de
      {"deus", {}},           // two vowels side by side: no cut
      {"in", {}},             // too short to divide
      {"ego", {}},            // e-go would leave one letter
      {"saeculi.", {3, 5}},   // sae-cu-li.: the stop does not count as a letter
      {"virtutis,", {3, 5}},  // vir-tu-tis,
  };
  for (const Case& c : cases) EXPECT_EQ(latin_breaks(c.word), c.cuts) << c.word;
}

}  // namespace
}  // namespace artgen
