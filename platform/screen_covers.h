// The black covers a full-screen saver puts over the monitors it does not
// draw on: every part of the monitors' union outside the saver's own
// monitor, as rectangles that do not overlap. A monitor that mirrors the
// saver's, or lies within it, needs no cover; one that overlaps it is
// covered only where it reaches beyond it.
#pragma once
#include <vector>

#include "platform/graphics_types.h"

namespace kvelo {

// `monitors` may hold `primary` itself, and any monitor more than once.
std::vector<TRect> CoversAround(const TRect& primary, const std::vector<TRect>& monitors);

}  // namespace kvelo
