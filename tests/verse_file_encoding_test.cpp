// The verse file written as editors write it today: one text in
// Windows-1250, UTF-8 and UTF-8 with the byte-order mark, with CR LF, LF or
// CR line ends, gives the verses that the Windows-1250 file with CR LF gives.
// Beside the table, the two files the rule of choice can misjudge.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/memo.h"
#include "platform/short_string.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_lists.h"

namespace kvelo {
namespace {

const CivilDate kToday{5, 3, 2001};

// UTF-8 lines of a file; today's block is the second.
const std::vector<std::string> kOtherDay = {"4.3.2001", "/Jiný den, jiné slovo. /Žalm 1:1", ""};
const std::vector<std::string> kTodaysBlock = {"5. 3. 2001", "/Slovo se stalo tělem a přebývalo mezi námi. /Jan 1:14",
                                               "/Žádný žák není nad učitele, „ó“ – říká. /Mt 10:24"};
const std::vector<std::string> kNextDay = {"6.3.2001", "/Zítra ďábel neuspěje. /Mk 1:13"};

enum class Encoding { Windows1250, Utf8, Utf8WithMark };

std::string FileText(const std::vector<std::string>& lines, Encoding encoding, const std::string& line_end) {
  std::string text = encoding == Encoding::Utf8WithMark ? "\xEF\xBB\xBF" : "";
  for (const std::string& line : lines)
    text += (encoding == Encoding::Windows1250 ? Utf8ToCp1250(line) : line) + line_end;
  return text;
}

class VerseFileEncodingTest : public ::testing::Test {
 protected:
  VerseFileResult Read(const std::string& content) {
    std::ofstream(path_, std::ios::binary) << content;
    return ReadVerseFileFor(path_, kToday);
  }
  static std::vector<std::string> Verses(const VerseFileResult& r) {
    std::vector<std::string> verses;
    for (int i = 0; i < r.Count; ++i) verses.push_back(r.Verses[i].ToUtf8());
    return verses;
  }
  const testing::ScratchDirectory scratch_{"kvelo-encoding"};
  const std::string path_ = scratch_ / kVerseFileName;
};

TEST_F(VerseFileEncodingTest, EveryEncodingAndLineEndReadsAsWindows1250WithCrLf) {
  const struct {
    Encoding encoding;
    const char* name;
  } encodings[] = {
      {Encoding::Windows1250, "Windows-1250"}, {Encoding::Utf8, "UTF-8"}, {Encoding::Utf8WithMark, "UTF-8 with BOM"}};
  const struct {
    const char* end;
    const char* name;
  } line_ends[] = {{"\r\n", "CR LF"}, {"\n", "LF"}, {"\r", "CR"}};
  for (const bool today : {true, false}) {
    std::vector<std::string> lines = kOtherDay;
    if (today) lines.insert(lines.end(), kTodaysBlock.begin(), kTodaysBlock.end());
    lines.insert(lines.end(), kNextDay.begin(), kNextDay.end());
    const VerseFileResult reference = Read(FileText(lines, Encoding::Windows1250, "\r\n"));
    ASSERT_TRUE(reference.Ok);
    // The reference itself is right: today's two verses, or none.
    if (today)
      ASSERT_EQ(Verses(reference), (std::vector<std::string>{kTodaysBlock[1].substr(1), kTodaysBlock[2].substr(1)}));
    else
      ASSERT_EQ(reference.Count, 0);
    for (const auto& encoding : encodings)
      for (const auto& end : line_ends) {
        SCOPED_TRACE(std::string(encoding.name) + ", " + end.name + (today ? ", today's block" : ", no block today"));
        const VerseFileResult read = Read(FileText(lines, encoding.encoding, end.end));
        ASSERT_TRUE(read.Ok);
        ASSERT_EQ(read.Count, reference.Count);
        for (int i = 0; i < read.Count; ++i) {
          EXPECT_EQ(read.Verses[i], reference.Verses[i]);  // the same bytes
          EXPECT_FALSE(read.Verses[i].HasForeignCharacters());
        }
      }
  }
}

// A Czech text in Windows-1250 is never well-formed UTF-8: its small
// letters with a diacritic are bytes no UTF-8 sequence can take where they
// stand. Every line of the built-in lists shows it.
TEST_F(VerseFileEncodingTest, CzechInWindows1250IsNeverUtf8) {
  for (const VerseList list :
       {VerseList::General, VerseList::Lent, VerseList::EasterSeason, VerseList::ChristmasSeason}) {
    TMemo memo;
    LoadVerseList(memo, list);
    for (int i = 0; i < memo.LineCount(); ++i) {
      const std::string cp1250(memo.Line(i).View());
      const std::string content = "5.3.2001\n/" + cp1250 + "\n";
      ASSERT_EQ(Verses(Read(content)), std::vector<std::string>{memo.Line(i).ToUtf8()}) << "list line " << i;
    }
  }
}

// The nearest a Windows-1250 file comes to well-formed UTF-8: no small
// Czech letter, and a capital with a diacritic right before "Š", "Ť" or
// "Ž" (their bytes are UTF-8's continuation bytes), as in ÚŽAS. Such a file
// is read as UTF-8, as the rule says; a single small Czech letter anywhere
// makes it Windows-1250 again.
TEST_F(VerseFileEncodingTest, CapitalsThatHappenToBeUtf8) {
  const std::string capitals = Utf8ToCp1250("5.3.2001\r\n/BYL TO ÚŽAS. /Mk 2:12\r\n");
  EXPECT_EQ(Verses(Read(capitals)), std::vector<std::string>{"BYL TO \u068EAS. /Mk 2:12"})
      << "the bytes of Ú and Ž are the UTF-8 of U+068E";
  const std::string with_small_letter = Utf8ToCp1250("5.3.2001\r\n/BYL TO ÚŽAS, žasli. /Mk 2:12\r\n");
  EXPECT_EQ(Verses(Read(with_small_letter)), std::vector<std::string>{"BYL TO ÚŽAS, žasli. /Mk 2:12"});
}

// UTF-8 with one byte that is not: without the mark the file is not UTF-8
// as a whole, so it reads as Windows-1250, exactly as before (the checker
// warns of it); with the mark it is UTF-8 and the byte shows as U+FFFD.
TEST_F(VerseFileEncodingTest, Utf8WithOneInvalidByte) {
  const std::string utf8 =
      "5.3.2001\n/Slovo se stalo tělem. /Jan 1:14\n/Chléb \x9e"
      "ivota. /Jan 6:35\n";
  const VerseFileResult plain = Read(utf8);
  ASSERT_EQ(plain.Count, 2);
  EXPECT_EQ(plain.Verses[0].View(), "Slovo se stalo t\xC4\x9Blem. /Jan 1:14") << "each byte a Windows-1250 character";
  EXPECT_EQ(Verses(Read("\xEF\xBB\xBF" + utf8)),
            (std::vector<std::string>{"Slovo se stalo tělem. /Jan 1:14", "Chléb \uFFFDivota. /Jan 6:35"}));
}

}  // namespace
}  // namespace kvelo
