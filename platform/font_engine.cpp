#include "platform/font_engine.h"

namespace kvelo {
namespace {

FontEngine* replacement = nullptr;

}  // namespace

FontEngine& CurrentFontEngine() { return replacement ? *replacement : PlatformFontEngine(); }

void SetFontEngine(FontEngine* engine) { replacement = engine; }

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

}  // namespace kvelo
