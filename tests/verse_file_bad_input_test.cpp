// The verse file as nobody meant to write it: binary garbage, NUL bytes,
// bytes Windows-1250 leaves undefined, and a file of 50 MB. The reader and
// the checker must come through each with the result the line rules give.
#include <gtest/gtest.h>

#include <random>

#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_file_check.h"

namespace kvelo {
namespace {

const CivilDate kToday{5, 3, 2001};
const std::string kTodaysBlock = "\r\n5.3.2001\r\n/Dnesni verse na konci. /Jan 1:1\r\n";

std::string Garbage(size_t size, uint32_t seed, bool with_ctrl_z) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) {
    c = static_cast<char>(random() & 0xFF);
    if (!with_ctrl_z && c == '\x1a') c = '\x81';
  }
  return bytes;
}

class BadInputTest : public ::testing::Test {
 protected:
  const std::string& Write(const std::string& content) {
    scratch_.Write(kVerseFileName, content);
    return path_;
  }
  const testing::ScratchDirectory scratch_{"kvelo-bad-input"};
  const std::string path_ = scratch_ / kVerseFileName;
};

TEST_F(BadInputTest, GarbageBeforeTodaysBlock) {
  struct Case {
    const char* name;
    std::string content;
    int verses;
  } cases[] = {
      {"random bytes", Garbage(1 << 20, 1, false) + kTodaysBlock, 1},
      {"NUL bytes", std::string(300000, '\0') + kTodaysBlock, 1},
      {"0x81 and 0x98",
       [] {
         std::string s;
         for (int i = 0; i < 100000; ++i) s += "\x81\x98\x98\x81\r\n/\x98\x81\x98\x81\x98/\r\n";
         return s;
       }() +
           kTodaysBlock,
       1},
      {"LF alone, no CR anywhere", std::string(100000, '\n') + "5.3.2001\n/Ctena i s LF. /X\n", 1},
      {"random bytes with Ctrl-Z", Garbage(1 << 20, 2, true) + kTodaysBlock, 0},
      {"one line of a megabyte", std::string(1 << 20, 'x') + kTodaysBlock, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& path = Write(c.content);
    const VerseFileResult read = ReadVerseFileFor(path, kToday);
    EXPECT_TRUE(read.Ok);
    EXPECT_EQ(read.Count, c.verses);
    const VerseFileCheck check = CheckVerseFile(path);
    EXPECT_TRUE(check.Readable);
    for (const VerseFileBlock& b : check.Blocks) EXPECT_EQ(ReadVerseFileFor(path, b.Date).Count, b.Verses);
  }
}

// Fifty megabytes of blocks for other days, today's last: found, and read
// in one pass without a hang (how fast is a benchmark's business).
TEST_F(BadInputTest, FiftyMegabytesWithTodaysBlockAtTheEnd) {
  std::string content;
  content.reserve(50u << 20);
  const std::string verse = "/Verse pro jiny den, ktery dnes neni. /Zalm 23:1\r\n";
  for (int year = 2002; content.size() < (50u << 20); ++year)
    for (int month = 1; month <= 12; ++month)
      content += "1." + std::to_string(month) + "." + std::to_string(year) + "\r\n" + verse;
  content += kTodaysBlock;
  const VerseFileResult read = ReadVerseFileFor(Write(content), kToday);
  EXPECT_TRUE(read.Ok);
  ASSERT_EQ(read.Count, 1);
  EXPECT_EQ(read.Verses[0], "Dnesni verse na konci. /Jan 1:1");
}

}  // namespace
}  // namespace kvelo
