/*
 * Collects changed rectangles in a fixed array until it is cleared. One that lies inside a single
 * recorded rectangle is dropped; a full array first merges a pair to make room.
 */
#include "platform/damage.h"

namespace kvelo {
namespace {

long Area(const TRect& r) { return static_cast<long>(r.Width()) * r.Height(); }

}  // namespace

void DamageList::Add(const TRect& rect) {
  if (rect.IsEmpty()) return;
  for (int i = 0; i < count_; ++i) {
    const TRect& r = rects_[i];
    if (rect.Left >= r.Left && rect.Top >= r.Top && rect.Right <= r.Right && rect.Bottom <= r.Bottom) return;
  }
  if (count_ == Capacity) {
    int best_a = 0, best_b = 1;
    long best_growth = -1;
    for (int a = 0; a < count_; ++a)
      for (int b = a + 1; b < count_; ++b) {
        const long growth = Area(rects_[a].Union(rects_[b])) - Area(rects_[a]) - Area(rects_[b]);
        if (best_growth < 0 || growth < best_growth) {
          best_growth = growth;
          best_a = a;
          best_b = b;
        }
      }
    rects_[best_a] = rects_[best_a].Union(rects_[best_b]);
    // The last rectangle fills the gap, so 16 become 15 and the new one fits; the order of entries
    // is not kept.
    rects_[best_b] = rects_[--count_];
  }
  rects_[count_++] = rect;
}

}  // namespace kvelo
