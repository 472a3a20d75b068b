#include "verses/verse_lists.h"

#include "calendar/liturgical_year.h"
#include "platform/embedded_resources.h"
#include "platform/memo.h"

namespace kvelo {

std::string_view VerseListResource(VerseList list) {
  switch (list) {
    case VerseList::General: return "memo1.txt";
    case VerseList::Lent: return "memopos.txt";
    case VerseList::EasterSeason: return "memovel.txt";
    case VerseList::ChristmasSeason: return "memovan.txt";
  }
  return "memo1.txt";
}

void LoadVerseList(TMemo& memo, VerseList list) {
  const auto bytes = EmbeddedResourceBytes(VerseListResource(list));
  memo.SetText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int ListLineForDay(const CivilDate& day, int lines) {
  return static_cast<int>(PositiveRemainder(DateSerial(day), lines));
}

VerseList ListForSeason(const ShortString& season) {
  if (season == kEasterSeason) return VerseList::EasterSeason;
  if (season == kChristmasSeason) return VerseList::ChristmasSeason;
  if (season == kLent) return VerseList::Lent;
  return VerseList::General;  // Advent and ordinary time
}

}  // namespace kvelo
