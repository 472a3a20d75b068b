// What differs between two rows of a picture that stays the same, found once
// per pair: a panel sliding up or down by a few device pixels a frame puts
// the same pairs of its rows on a screen row again and again, and each frame
// would otherwise compare them anew.
#pragma once
#include <array>
#include <vector>

#include "platform/row_difference.h"

namespace kvelo {

class RowPairSpans {
 public:
  // Forgets every pair, for a picture of `rows` rows.
  void Reset(int rows);
  // The span in which rows `before` and `after` differ: `find()` when the
  // pair is not known.
  template <class Find>
  RowSpan Between(int before, int after, Find find);

 private:
  // A few of the rows that follow each row: a slide's steps are all about
  // the same size, so a handful is enough; past it, the oldest goes.
  static constexpr int kPerRow = 8;
  struct Pair {
    int After = -1;
    RowSpan Span;
  };
  struct Row {
    std::array<Pair, kPerRow> Pairs;
    int Next = 0;  // the pair to replace next
  };
  std::vector<Row> rows_;
};

template <class Find>
RowSpan RowPairSpans::Between(int before, int after, Find find) {
  Row& row = rows_[static_cast<size_t>(before)];
  for (const Pair& pair : row.Pairs)
    if (pair.After == after) return pair.Span;
  Pair& pair = row.Pairs[static_cast<size_t>(row.Next)];
  row.Next = (row.Next + 1) % kPerRow;
  pair = {after, find()};
  return pair.Span;
}

inline void RowPairSpans::Reset(int rows) { rows_.assign(static_cast<size_t>(rows), {}); }

}  // namespace kvelo
