// The shape of every line of the four built-in lists (not their wording):
// one "/", the text before it, the reference after it, the length in
// Windows-1250, and the list sizes.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/memo.h"
#include "verses/verse_lists.h"

namespace kvelo {
namespace {

TEST(VerseListsTest, EveryLineHasTheShapeOfAVerse) {
  struct Case {
    VerseList list;
    int lines;
  } cases[] = {
      {VerseList::General, 180},
      {VerseList::Lent, 33},
      {VerseList::EasterSeason, 37},
      {VerseList::ChristmasSeason, 9},
  };
  // Book (one word, maybe numbered), chapter, colon, verse or range.
  const std::regex reference(
      R"(^([1-3]\. )?[A-Z\x8A\x8C\x8D\x8E\x8F\xC0-\xDE][a-z\x9A\x9C-\x9F\xDF-\xFE]+ [0-9]+:[0-9]+(-[0-9]+)?$)");
  for (const Case& c : cases) {
    TMemo memo;
    LoadVerseList(memo, c.list);
    SCOPED_TRACE(std::string(VerseListResource(c.list)));
    EXPECT_EQ(memo.LineCount(), c.lines);
    std::set<std::string> references;
    for (int i = 0; i < memo.LineCount(); ++i) {
      const std::string& line = memo.Lines[static_cast<size_t>(i)];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + Cp1250ToUtf8(line));
      EXPECT_GE(line.size(), 77u);
      EXPECT_LE(line.size(), 251u);
      const size_t slash = line.find('/');
      ASSERT_NE(slash, std::string::npos);
      EXPECT_EQ(line.find('/', slash + 1), std::string::npos) << "exactly one slash";
      EXPECT_GE(slash, 4u) << "text before the slash";
      EXPECT_EQ(line[slash - 1], ' ');
      const std::string ref = line.substr(slash + 1);
      EXPECT_TRUE(std::regex_match(ref, reference)) << Cp1250ToUtf8(ref);
      EXPECT_TRUE(references.insert(ref).second) << "no verse twice";
      for (char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), 32) << "no control character";
    }
  }
}

}  // namespace
}  // namespace kvelo
