#include "calendar/season_colour.h"

namespace kvelo {
namespace {

constexpr TColor kGreen = MakeColor(0, 255, 0);
constexpr TColor kMagenta = MakeColor(255, 0, 255);

}  // namespace

TColor SeasonColour(const LiturgicalDate& day) {
  TColor colour = kGreen;
  if (day.SeasonName == kEasterSeason || day.SeasonName == kChristmasSeason) colour = clWhite;
  if (day.SeasonName == kLent || day.SeasonName == kAdvent) colour = kMagenta;
  if (day.FeastName == kHolySaturday) colour = clWhite;
  return colour;
}

ShortString SeasonShown(const LiturgicalDate& day) {
  return day.FeastName == kHolySaturday ? ShortString() : day.SeasonName;
}

}  // namespace kvelo
