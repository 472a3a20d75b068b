// Showing a logical screen k times larger than its window: each window pixel
// is the mean of the k x k logical pixels it covers, so a preview shows the
// whole saver, smaller, instead of a corner of it.
#pragma once
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/graphics_types.h"

namespace kvelo {

// Writes the window pixels under the changed logical rectangle `changed` of
// `screen` into `window` (window_width x window_height pixels, `pitch` a row).
// Returns the window rectangle written.
TRect ShrinkInto(const TBitmap& screen, int k, const TRect& changed, uint32_t* window, int window_width,
                 int window_height, int pitch);

}  // namespace kvelo
