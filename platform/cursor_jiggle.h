// The cursor moved a pixel and back: what a system whose cursor is local
// takes for activity, so that its own blanking and power saving do not start
// over the saver. The three moves leave the cursor where it was, and each is
// within the saver's own 4-pixel allowance for mouse movement.
#pragma once
#include "platform/graphics_types.h"

namespace kvelo {

template <class GetCursor, class SetCursor>
void JiggleCursor(GetCursor get, SetCursor set) {
  const TPoint p = get();
  set(TPoint{p.X + 1, p.Y + 1});
  set(TPoint{p.X - 1, p.Y - 1});
  set(p);
}

}  // namespace kvelo
