// Resampling a picture to another size by areas: each target pixel is the
// mean of the source pixels it covers, weighted by how much of each it
// covers. Used once, when a stored picture drawn at a larger scale is made
// ready for a screen whose scale is not whole, never per frame.
#pragma once

#include "platform/bitmap.h"

namespace kvelo {

// `target` becomes `source` at `scale`: the same logical size, its device
// pixels resampled from the source's device pixels. The palette is kept.
void ResampleToScale(const TBitmap& source, double scale, TBitmap& target);

}  // namespace kvelo
