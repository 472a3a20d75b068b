// Where the scroll's scribe ends the lines of a justified column: every
// word once and in order, a line written a little close rather than a
// word left alone, a word wider than the column on a line of its own.
#include "tools/artgen/src/scribe_lines.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace artgen {
namespace {

std::vector<ScribeWord> words_of(const std::vector<double>& widths, double draw = 0) {
  std::vector<ScribeWord> words;
  for (double w : widths) words.push_back({w, draw, size_t(w)});
  return words;
}

TEST(ScribeLines, EndsFollowTheRules) {
  struct Case {
    const char* what;
    std::vector<double> widths;
    ScribeMeasure measure;
    std::vector<size_t> ends;
  };
  const Case cases[] = {
      {"pairs written a hair close", {5, 5, 5, 5}, {10.4, 0.5, 0.07, 1}, {2, 4}},
      {"too close to pair: alone", {5, 5, 5, 5}, {10.4, 0.5, 0.0, 1}, {1, 2, 3, 4}},
      {"wider than the column", {12, 3, 3}, {10, 0.5, 0.07, 1}, {1, 3}},
      {"one line holds it all", {2, 2, 2}, {10, 0.5, 0.07, 1}, {3}},
      {"nothing to write", {}, {10, 0.5, 0.07, 1}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(scribe_lines(words_of(c.widths), c.measure), c.ends) << c.what;
}

TEST(ScribeLines, EveryWordOnceInOrderAndNoLineOverfull) {
  std::vector<double> widths;
  for (int i = 0; i < 120; ++i) widths.push_back(1.5 + (i * 37 % 11) * 0.6);
  const ScribeMeasure m{13.4, 0.75, 0.13, 1.38};
  const std::vector<size_t> ends = scribe_lines(words_of(widths, 1.0), m);
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back(), widths.size());
  size_t from = 0;
  for (size_t end : ends) {
    ASSERT_GT(end, from);
    double natural = 0;
    for (size_t i = from; i < end; ++i) natural += widths[i] + (i > from ? m.space : 0);
    if (end - from > 1) {
      EXPECT_LE(natural, m.room * (1 + m.tightest) + 1e-9) << "line ending at " << end;
    }
    from = end;
  }
}

}  // namespace
}  // namespace artgen
