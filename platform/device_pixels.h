// Where logical pixels fall on the device at a scale s, which need not be
// whole (1.5, 1.40625 ...). Every logical coordinate v lies at device
// coordinate round(v * s), the same rule for every edge of everything drawn,
// so that a rectangle filled and the same rectangle copied cover the same
// device pixels and nothing leaves a trail. At a whole scale it is v * s.
#pragma once
#include <cmath>

#include "platform/graphics_types.h"

namespace kvelo {

inline int ToDevicePixel(long v, double s) { return static_cast<int>(std::floor(static_cast<double>(v) * s + 0.5)); }

inline TRect ToDevice(const TRect& r, double s) {
  return {ToDevicePixel(r.Left, s), ToDevicePixel(r.Top, s), ToDevicePixel(r.Right, s), ToDevicePixel(r.Bottom, s)};
}

// The number of whole logical pixels that `device` device pixels hold.
inline int LogicalPixelsIn(int device, double s) {
  int v = static_cast<int>(std::floor(device / s));
  while (ToDevicePixel(v + 1, s) <= device) ++v;
  while (v > 0 && ToDevicePixel(v, s) > device) --v;
  return v;
}

inline bool IsWholeScale(double s) { return s == std::floor(s); }

}  // namespace kvelo
