#include "verses/verse_lists.h"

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

}  // namespace kvelo
