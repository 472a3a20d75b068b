#include "platform/font_engine.h"

namespace kvelo {
namespace {

FontEngine* replacement = nullptr;

}  // namespace

FontEngine& CurrentFontEngine() { return replacement ? *replacement : PlatformFontEngine(); }

void SetFontEngine(FontEngine* engine) { replacement = engine; }

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

TColor BlendCoverage(TColor under, TColor over, unsigned coverage) {
  const unsigned rest = 255 - coverage;
  auto mix = [&](int shift) {
    return ((((under >> shift) & 255) * rest + ((over >> shift) & 255) * coverage + 127) / 255) << shift;
  };
  return mix(16) | mix(8) | mix(0);
}

}  // namespace kvelo
