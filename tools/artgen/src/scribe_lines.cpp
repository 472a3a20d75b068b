// Least total badness by dynamic programming from the text's end: each
// line's badness grows with the cube of its slack over what its spaces
// and its last letter can give, and with the square of its squeeze.
#include "scribe_lines.hpp"

#include <cmath>

namespace artgen {
namespace {

constexpr double kImpossible = 1e9;

// last: the text's last line, which is not justified, so only its
// squeeze costs.
double badness(const std::vector<ScribeWord>& words, size_t from, size_t to, const ScribeMeasure& m, bool last) {
  double natural = 0;
  for (size_t i = from; i < to; ++i) natural += words[i].width + (i > from ? m.space : 0);
  const double slack = m.room - natural, squeeze = m.tightest * m.room;
  if (slack < 0) {
    if (to - from > 1 && -slack > squeeze) return kImpossible;
    // A word wider than the room must have a line, however bad.
    return -slack > squeeze ? 1e6 : 8 * std::pow(-slack / squeeze, 2);
  }
  if (last) return 0;
  // Widened spaces are the scribe's usual way; letters of a lone word set
  // apart read badly, so they give very little.
  const double give = words[to - 1].draw + double(to - from - 1) * 0.9 * m.letter +
                      0.03 * m.letter * double(words[from].letters);
  return std::pow(slack / give, 3) * (to - from == 1 ? 4 : 1);
}

}  // namespace

std::vector<size_t> scribe_lines(const std::vector<ScribeWord>& words, const ScribeMeasure& m) {
  const size_t n = words.size();
  std::vector<double> cost(n + 1, 1e18);
  std::vector<size_t> next(n + 1, n);
  cost[n] = 0;
  for (size_t i = n; i-- > 0;)
    for (size_t j = i + 1; j <= n; ++j) {
      const double b = badness(words, i, j, m, j == n);
      if (b >= kImpossible && j > i + 1) break;
      if (b + cost[j] < cost[i]) cost[i] = b + cost[j], next[i] = j;
    }
  std::vector<size_t> ends;
  for (size_t i = 0; i < n; i = next[i]) ends.push_back(next[i]);
  return ends;
}

}  // namespace artgen
