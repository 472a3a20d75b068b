#include "platform/screen_covers.h"

namespace kvelo {
namespace {

// What of `r` lies outside `hole`: up to four bands, above, below, left
// and right of it.
void AppendOutside(const TRect& r, const TRect& hole, std::vector<TRect>& out) {
  const TRect overlap = r.Intersect(hole);
  if (overlap.IsEmpty()) {
    out.push_back(r);
    return;
  }
  const TRect bands[] = {
      {r.Left, r.Top, r.Right, overlap.Top},
      {r.Left, overlap.Bottom, r.Right, r.Bottom},
      {r.Left, overlap.Top, overlap.Left, overlap.Bottom},
      {overlap.Right, overlap.Top, r.Right, overlap.Bottom},
  };
  for (const TRect& band : bands)
    if (!band.IsEmpty()) out.push_back(band);
}

}  // namespace

std::vector<TRect> CoversAround(const TRect& primary, const std::vector<TRect>& monitors) {
  std::vector<TRect> covers;
  for (const TRect& monitor : monitors) {
    // The monitor less the saver's, less what earlier covers hold already.
    std::vector<TRect> left;
    AppendOutside(monitor, primary, left);
    for (const TRect& cover : covers) {
      std::vector<TRect> rest;
      for (const TRect& piece : left) AppendOutside(piece, cover, rest);
      left.swap(rest);
    }
    covers.insert(covers.end(), left.begin(), left.end());
  }
  return covers;
}

}  // namespace kvelo
