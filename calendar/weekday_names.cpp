#include "calendar/weekday_names.h"

namespace kvelo {

const ShortString& WeekdayName(int day_of_week) {
  static const ShortString names[7] = {ShortString::FromUtf8("neděle"),  ShortString::FromUtf8("pondělí"),
                                       ShortString::FromUtf8("úterý"),   ShortString::FromUtf8("středa"),
                                       ShortString::FromUtf8("čtvrtek"), ShortString::FromUtf8("pátek"),
                                       ShortString::FromUtf8("sobota")};
  return names[(day_of_week - 1) % 7];
}

}  // namespace kvelo
