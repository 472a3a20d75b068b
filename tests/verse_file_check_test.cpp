// The verse-file checker on a table of small files, one kind of mistake
// each, and a clean file; and, on every file of the table, the blocks it
// reports against what the saver's reader really gives on those dates.
#include "verses/verse_file_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/scratch_directory.h"
#include "verses/verse_file.h"

namespace kvelo {
namespace {

namespace fs = std::filesystem;
using P = VerseFileProblem;

// Carries just the line and the kind of problem, so the wording of a message can change without
// touching the table. The defaulted equality lets whole vectors be compared at once.
struct Found {
  int line;
  P problem;
  bool operator==(const Found&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Found;
// without it a failed comparison would print raw bytes instead of line and problem numbers.
std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << "{line " << f.line << ", problem " << static_cast<int>(f.problem) << "}";
}

// Ends in CR LF, so each copy appended adds one whole line and the line numbers expected below can
// be counted by copies. Cases about LF alone spell the verse out instead, since this string would
// give them mixed line ends.
const std::string kVerse = "/Ukazkovy text verse. /Ukazka 2:11\r\n";

TEST(VerseFileCheckTest, EachKindOfMistake) {
  const testing::ScratchDirectory scratch("kvelo-check");
  struct Case {
    const char* name;
    std::string content;
    std::vector<Found> found;
    int blocks;  // that the saver can read
  } cases[] = {
      {"clean, CR LF, blanks in a date, last line without an end",
       "25.12.2001\r\n" + kVerse + "\r\n" + kVerse + " 26. 12. 2001 \r\n" + "/Ctyr/ref",
       {},
       2},
      {"a lone CR ends a line too", "25.12.2001\r" + kVerse, {}, 1},
      {"a Ctrl-Z as the very last byte is harmless", "25.12.2001\r\n" + kVerse + "\x1a", {}, 1},
      {"an empty file", "", {}, 0},
      {"lines ending in LF alone", "25.12.2001\n" + std::string("/Ukazkovy text verse. /Ukazka 2:11\n"), {}, 1},
      {"a LF alone inside a CR LF file", "25.12.2001\r\n/Prvni text. /A 1:1\n/Druhy text. /A 1:2\r\n", {}, 1},
      {"UTF-8 with one byte of Windows-1250",
       "25.12.2001\n/Slovo se stalo tělem. /Jan 1:14\n/Chl\xe9"
       "b. /Jan 6:35\n",
       {{3, P::MixedEncoding}},
       1},
      {"a byte that is not UTF-8 after the mark",
       "\xEF\xBB\xBF"
       "25.12.2001\n/Slovo se stalo tělem. /Jan 1:14\n/Chl\xe9"
       "b. /Jan 6:35\n",
       {{3, P::InvalidUtf8}},
       1},
      {"Windows-1250 with Czech letters", "25.12.2001\r\n/Slovo se stalo t\xecl\xe9m. /Jan 1:14\r\n", {}, 1},
      {"a Ctrl-Z after LF line ends",
       "25.12.2001\n" + std::string("/Text verse. /A\n\x1a"
                                    "x"),
       {{3, P::CtrlZ}},
       1},
      {"a Ctrl-Z in the middle", "25.12.2001\r\n" + kVerse + "\x1a" + "26.12.2001\r\n" + kVerse, {{3, P::CtrlZ}}, 1},
      {"a Ctrl-Z after text on its line",
       "25.12.2001\r\n/Text verse. /A\x1a"
       "26.12.2001\r\n",
       {{2, P::CtrlZ}},
       1},
      {"a 300-character verse line",
       "25.12.2001\r\n/" + std::string(299, 'a') + "\r\n",
       {{1, P::EmptyBlock}, {2, P::LongLine}, {2, P::NoSecondSlash}},
       1},
      {"a 300-character line whose verse survives the cut",
       "25.12.2001\r\n/Ukazkovy text. /" + std::string(283, 'a') + "\r\n",
       {{2, P::LongLine}},
       1},
      {"leading zeros",
       "05.03.2001\r\n" + kVerse,
       {{1, P::LeadingZero}, {1, P::LeadingZero}, {2, P::VerseOutsideBlock}},
       0},
      {"a two-digit year", "5.3.01\r\n" + kVerse, {{1, P::ShortYear}, {2, P::VerseOutsideBlock}}, 0},
      {"a tab", "5.3.2001\t\r\n" + kVerse, {{1, P::Tab}, {2, P::VerseOutsideBlock}}, 0},
      {"text after the date", "5.3.2001 Vanoce\r\n" + kVerse, {{1, P::TextAfterDate}, {2, P::VerseOutsideBlock}}, 0},
      {"a date that is not a real date",
       "31.2.2024\r\n" + kVerse,
       {{1, P::ImpossibleDate}, {2, P::VerseOutsideBlock}},
       0},
      {"a heading that is no date", "Moje verse\r\n" + kVerse, {{1, P::NotADate}, {2, P::VerseOutsideBlock}}, 0},
      {"day and month only", "5.3.\r\n", {{1, P::NotADate}}, 0},
      {"an indented verse line ends the block",
       "5.3.2001\r\n" + kVerse + " " + kVerse + kVerse,
       {{3, P::IndentedVerse}, {4, P::VerseOutsideBlock}},
       1},
      {"a verse line before any date", kVerse + "5.3.2001\r\n" + kVerse, {{1, P::VerseOutsideBlock}}, 1},
      {"three and four characters of text",
       "5.3.2001\r\n/abc/ref\r\n/abcd/ref\r\n/abc /ref\r\n",
       {{2, P::VerseTooShort}},
       1},  // a blank is a character of the text
      {"no second slash", "5.3.2001\r\n/Text bez odkazu\r\n" + kVerse, {{2, P::NoSecondSlash}}, 1},
      {"a short line that is not blank", "5.3.2001\r\n/ab\r\n" + kVerse + "   \r\n", {{2, P::ShortLine}}, 1},
      {"eight and nine verses",
       "5.3.2001\r\n" +
           [] {
             std::string s;
             for (int i = 0; i < 9; ++i) s += kVerse;
             return s;
           }(),
       {{9, P::TooManyVerses}, {10, P::TooManyVerses}},
       1},
      {"a second block for the same date",
       "5.3.2001\r\n" + kVerse + "5. 3. 2001\r\n" + kVerse,
       {{3, P::RepeatedDate}, {4, P::VerseOutsideBlock}},
       1},
      {"the same date twice in a row",
       "5.3.2001\r\n5.3.2001\r\n" + kVerse,
       {{1, P::EmptyBlock}, {2, P::RepeatedDate}, {3, P::VerseOutsideBlock}},
       1},
      {"a block with no verse that counts",
       "5.3.2001\r\n/abc/x\r\n6.3.2001\r\n" + kVerse,
       {{1, P::EmptyBlock}, {2, P::VerseTooShort}},
       2},
      {"NUL, 0x81 and 0x98 in a verse are the verse's own",
       "5.3.2001\r\n/Te\x81xt\x98 s " + std::string(1, '\0') + " /A\r\n",
       {},
       1},
  };
  // The cases share one file name, so each content replaces the last and must be both checked and
  // read back before the loop moves on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = scratch.Write(kVerseFileName, c.content);
    const VerseFileCheck check = CheckVerseFile(path);
    // An unreadable file ends the whole test here, because the comparisons below would say nothing
    // about the line rules.
    ASSERT_TRUE(check.Readable) << check.Error;
    std::vector<Found> found;
    for (const VerseFileFinding& f : check.Findings) {
      // The message has only to exist here; its text is left open.
      found.push_back({f.Line, f.Problem});
      EXPECT_FALSE(f.Message.empty());
    }
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(static_cast<int>(check.Blocks.size()), c.blocks);
    // What the summary promises for each date is what the saver reads then.
    for (const VerseFileBlock& b : check.Blocks) {
      // A block without a usable verse is listed too, with Verses 0, and the reader must then
      // succeed with a Count of 0 rather than fail. For a repeated date only the first block is
      // listed, which matches the reader stopping at that one.
      const VerseFileResult read = ReadVerseFileFor(path, b.Date);
      EXPECT_TRUE(read.Ok);
      EXPECT_EQ(read.Count, b.Verses) << "block at line " << b.Line;
    }
  }
}

// Blocks come in file order, not date order, so 26 December stays ahead of 25 December.
TEST(VerseFileCheckTest, SummaryAndLineCount) {
  const testing::ScratchDirectory scratch("kvelo-check");
  const std::string path =
      scratch.Write(kVerseFileName, "26.12.2001\r\n" + kVerse + kVerse + "\r\n25.12.2001\r\n" + kVerse);
  const VerseFileCheck check = CheckVerseFile(path);
  // Date, two verses, blank line, date, verse: the blank line counts, and the CR LF at the very
  // end does not open a seventh line.
  EXPECT_EQ(check.Lines, 6);
  ASSERT_EQ(check.Blocks.size(), 2u);
  EXPECT_EQ(check.Blocks[0].Date, (CivilDate{26, 12, 2001}));
  EXPECT_EQ(check.Blocks[0].Line, 1);
  EXPECT_EQ(check.Blocks[0].Verses, 2);
  EXPECT_EQ(check.Blocks[1].Date, (CivilDate{25, 12, 2001}));
  EXPECT_EQ(check.Blocks[1].Verses, 1);
}

// Text in plain ASCII is reported as Windows-1250, since nothing in it speaks for UTF-8. Counts
// appear only when line ends are mixed: the fourth case ends its lines CR LF, LF, CR LF, CR, hence
// 2, 1 and 1.
TEST(VerseFileCheckTest, EncodingAndLineEndsInWords) {
  const testing::ScratchDirectory scratch("kvelo-check");
  struct Case {
    std::string content;
    const char* words;
  } cases[] = {
      {"5.3.2001\r\n/Te\xe8ka. /A\r\n", "Windows-1250, line ends CR LF"},
      {"5.3.2001\n/Tečka. /A\n", "UTF-8, line ends LF"},
      {"\xEF\xBB\xBF"
       "5.3.2001\r/Tečka. /A\r",
       "UTF-8 with byte-order mark, line ends CR"},
      {"5.3.2001\r\n/a. /A\n/b. /B\r\n/c. /C\r", "Windows-1250, mixed line ends CR LF (2), LF (1) and CR (1)"},
      {"5.3.2001", "Windows-1250, no line ends"},
  };
  for (const Case& c : cases) {
    const std::string path = scratch.Write(kVerseFileName, c.content);
    EXPECT_EQ(DescribeEncodingAndLineEnds(CheckVerseFile(path)), c.words);
  }
}

// Findings of a whole file against those of the same file kept to a limit:
// the kept ones are the first in line order, an empty block's included
// (it is found only at the block's end), and everything is still counted.
TEST(VerseFileCheckTest, LimitsKeepTheFirstInLineOrderAndCountTheRest) {
  const testing::ScratchDirectory scratch("kvelo-check");
  std::string content = "Nadpis\r\n5.3.2001\r\n/abc/x\r\n/ab\r\n/abc/y\r\n6.3.2001\r\n";
  for (int day = 1; day <= 20; ++day) content += std::to_string(day) + ".4.2001\r\n" + kVerse + kVerse;
  // The zeros add two findings on one line and open no block. The last block holds the earliest
  // date, so FirstDate cannot simply be taken from the first block.
  content += "05.03.2001\r\n1.1.2000\r\n" + kVerse;
  const std::string path = scratch.Write(kVerseFileName, content);
  // Both limits lie far above what the file yields, so this result serves as the uncut reference
  // for the loop below.
  const VerseFileCheck all = CheckVerseFile(path, {1000, 1000});
  ASSERT_TRUE(all.Readable);
  // Proves that the reference itself lost nothing to its limit.
  ASSERT_EQ(all.FindingCount, static_cast<int64_t>(all.Findings.size()));
  ASSERT_GE(all.Findings.size(), 6u);
  EXPECT_EQ(all.Findings[1].Problem, P::EmptyBlock);  // of line 2, found at line 6
  // Two blocks from the opening lines, twenty for April and one for 1.1.2000 make 23; the verses
  // are 20 times 2 plus 1, which is 41.
  EXPECT_EQ(all.BlockCount, 23);
  EXPECT_EQ(all.VerseCount, 41);
  EXPECT_EQ(all.FirstDate, (CivilDate{1, 1, 2000}));
  EXPECT_EQ(all.LastDate, (CivilDate{20, 4, 2001}));
  for (size_t limit = 0; limit <= all.Findings.size(); ++limit) {
    SCOPED_TRACE("limit " + std::to_string(limit));
    const VerseFileCheck some = CheckVerseFile(path, {limit, limit});
    EXPECT_EQ(some.FindingCount, all.FindingCount);
    ASSERT_EQ(some.Findings.size(), limit);
    for (size_t i = 0; i < limit; ++i) {
      EXPECT_EQ(some.Findings[i].Line, all.Findings[i].Line);
      EXPECT_EQ(some.Findings[i].Message, all.Findings[i].Message);
    }
    EXPECT_EQ(some.BlockCount, all.BlockCount);
    EXPECT_EQ(some.VerseCount, all.VerseCount);
    // The dates must cover blocks that were counted but not kept: 1.1.2000 belongs to block 23,
    // beyond every limit tried here.
    EXPECT_EQ(some.FirstDate, all.FirstDate);
    EXPECT_EQ(some.LastDate, all.LastDate);
    // Holds because the file has more blocks than findings, so a limit that runs up to the number
    // of findings is always filled with blocks too.
    ASSERT_EQ(some.Blocks.size(), limit);
    for (size_t i = 0; i < limit; ++i) EXPECT_EQ(some.Blocks[i].Verses, all.Blocks[i].Verses);
  }
}

// Refused at once, with the reason: none of these may be waited on or read.
TEST(VerseFileCheckTest, FilesThatCannotBeRead) {
  const testing::ScratchDirectory scratch("kvelo-check");
  const std::string fifo = scratch / "fifo";
  // Nobody opens the other end, so a plain blocking open for reading would hang the test instead
  // of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string too_large = scratch.Write("too large", "");
  fs::resize_file(too_large, kMaxVerseFileBytes + 1);  // sparse: costs no disk
  const std::string just_right = scratch.Write("just right", "");
  // The bound is inclusive: exactly this size must be accepted, while one byte more, as in the
  // file above, is refused.
  fs::resize_file(just_right, kMaxVerseFileBytes);
  struct Case {
    std::string path;
    const char* reason;  // a part of it
  } cases[] = {
      {"/nonexistent/kveloscr.dat", "No such file"},
      {scratch.Path().string(), "a directory"},
      {fifo, "a FIFO"},
      {"/dev/zero", "a character device"},
      {"/dev/urandom", "a character device"},
      {too_large, "larger than the 64 MB allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const VerseFileCheck check = CheckVerseFile(c.path);
    EXPECT_FALSE(check.Readable);
    EXPECT_NE(check.Error.find(c.reason), std::string::npos) << check.Error;
  }
  // Readable means only that the file could be opened and read; this one is all NUL bytes and
  // holds no date.
  EXPECT_TRUE(CheckVerseFile(just_right).Readable);
}

// The file's own backslash is doubled, so a quoted \x00 stands for a NUL byte and \\x00 for those
// four characters typed in the file. A long line is cut after 40 characters, with the ellipsis
// inside the closing quote.
TEST(VerseFileCheckTest, QuotationsAreUtf8WithControlsEscaped) {
  struct Case {
    std::string cp1250;
    std::string quoted;
  } cases[] = {
      {"Bl\xedzko", "\"Blízko\""},
      {"a\tb\nc", "\"a\\tb\\nc\""},
      {std::string("x\0y", 3), "\"x\\x00y\""},
      {"\x81\x98", "\"\\x81\\x98\""},  // undefined in Windows-1250
      {"C:\\x00", "\"C:\\\\x00\""},    // a backslash of the file's own
      {std::string(50, 'a'), "\"" + std::string(40, 'a') + "\xE2\x80\xA6\""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteVerseFileLine(c.cp1250), c.quoted);
  // Greek has no place in Windows-1250, so this text comes in as a ShortString made from UTF-8;
  // its letters must survive while the tab is still escaped.
  EXPECT_EQ(QuoteVerseFileLine(ShortString::FromUtf8("Ἐν ἀρχῇ\t")), "\"Ἐν ἀρχῇ\\t\"") << "foreign letters kept";
}

// The tool prints verses one to a line: nothing in a verse may end, split or
// cut that line, and nothing is left out, however long the verse.
TEST(VerseFileCheckTest, EscapedVersesStayOnOneLine) {
  // The explicit length in the NUL case is needed, as a string built from the bare literal would
  // end at the NUL. The five bytes in one row are those Windows-1250 leaves undefined, and they
  // are shown as hex instead of being dropped. Unlike a quotation, the 255-character text comes
  // back uncut and without quotes.
  struct Case {
    std::string cp1250;
    std::string escaped;
  } cases[] = {
      {"P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 /Ukazka", "Příliš žluťoučký kůň /Ukazka"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"a\nb\tc\x1b\x7f", "a\\nb\\tc\\x1B\\x7F"},
      {"\\n", "\\\\n"},
      {"\x81\x83\x88\x90\x98", "\\x81\\x83\\x88\\x90\\x98"},
      {std::string(255, 'v'), std::string(255, 'v')},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeVerseFileText(c.cp1250), c.escaped);
  EXPECT_EQ(EscapeVerseFileText(ShortString::FromUtf8("λόγος\n")), "λόγος\\n");
}

}  // namespace
}  // namespace kvelo
