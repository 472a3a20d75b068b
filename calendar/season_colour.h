// The colour of a day's season, in which the date block draws its lines, and
// the season as the block shows it: Holy Saturday is a day of its own, white
// and without its Lent.
#pragma once
#include "calendar/liturgical_year.h"
#include "platform/graphics_types.h"

namespace kvelo {

// Green in ordinary time, white in the Easter and Christmas seasons and on
// Holy Saturday, magenta in Lent and Advent.
TColor SeasonColour(const LiturgicalDate& day);
// The season line of the date block: the season, empty on Holy Saturday.
ShortString SeasonShown(const LiturgicalDate& day);

}  // namespace kvelo
