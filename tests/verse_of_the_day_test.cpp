// The verse of the day from the lists and from the user's verse file: the
// worked days, the rotation of VerseIndex across passes and midnight, the
// rules of the file on a table of small files, and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "calendar/liturgical_year.h"
#include "support/saver_rig.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_lists.h"
#include "saver/verse_of_the_day.h"

namespace kvelo {
namespace {

using testing::SaverRig;
namespace fs = std::filesystem;

// A program directory of its own, removed at the end.
class ProgramDirectory {
 public:
  // Ends with the separator, so a file name can be appended to it directly.
  std::string Path() const { return scratch_.WithSeparator(); }
  void Write(const std::string& name, const std::string& content) const { scratch_.Write(name, content); }

 private:
  const testing::ScratchDirectory scratch_{"kvelo-verses"};
};

// A saver on a given day, with or without a verse file. Without a directory the program directory
// is a path that does not exist, and use_file stays false unless the test asks for it, so the
// verse comes from the built-in lists.
struct Rig {
  explicit Rig(CivilDate today, const ProgramDirectory* dir = nullptr, bool use_file = false)
      : saver({.Screen = {640, 480}, .Today = today, .ProgramDirectory = dir ? dir->Path() : "/nonexistent/"}) {
    saver.f.UseVerseFile = use_file;
    // VerseIndex counts from 1 and names the verse the next PickVerse is to show, so a new rig
    // starts with the day's first.
    saver.f.VerseIndex = 1;
  }
  // Expected verses are taken from the form's own memos, so these tests do not depend on the
  // wording of the lists.
  const TMemo& List(VerseList list) { return saver.forms.Form2->VerseMemo(list); }
  SaverRig saver;
};

// The line is the day's serial number modulo the length of the list, counted from 0. For a
// negative serial the result must still be a valid index: -169 in a list of 180 gives 11, where
// the plain C++ remainder would give -169. The last case needs a serial wider than 32 bits, which
// would be cut to another number if it passed through an int.
TEST(PickVerseTest, WorkedDays) {
  struct Case {
    CivilDate day;
    VerseList list;
    int line;
  } cases[] = {
      {{15, 7, 2001}, VerseList::General, 61},            // ordinary time: 730681 mod 180
      {{25, 12, 2001}, VerseList::ChristmasSeason, 8},    // 730844 mod 9
      {{10, 3, 2001}, VerseList::Lent, 0},                // 730554 mod 33
      {{2, 12, 2001}, VerseList::General, 730821 % 180},  // Advent uses the general list
      {{30, 3, 2024}, VerseList::Lent, 738975 % 33},      // Holy Saturday
      // A clock before year 1 counts its serials on downwards; the position
      // in the list stays within it.
      {{31, 12, 0}, VerseList::General, 0},           // serial 0
      {{15, 7, 0}, VerseList::General, 11},           // -169 (year 0 is a leap year)
      {{15, 7, -1}, VerseList::General, 5},           // -535
      {{15, 7, -2000000}, VerseList::General, 11},    // -730485169
      {{15, 7, 10000}, VerseList::General, 56},       // 3652256
      {{15, 7, 2000000000}, VerseList::General, 11},  // 730484999831: beyond 32 bits
  };
  for (const Case& c : cases) {
    Rig rig(c.day);
    PickVerse(rig.saver.f);
    SCOPED_TRACE(IsoDateText(c.day));
    // The position is checked by itself first, then through PickVerse, so a failure shows whether
    // the arithmetic or the choice of list is off.
    EXPECT_EQ(ListLineForDay(c.day, rig.List(c.list).LineCount()), c.line);
    EXPECT_EQ(rig.saver.f.CurrentVerse, rig.List(c.list).Line(c.line));
    EXPECT_EQ(rig.saver.f.VerseCount, 1);
    // The single verse was number 1, and the index already points past it.
    EXPECT_EQ(rig.saver.f.VerseIndex, 2);
  }
}

TEST(PickVerseTest, SameVerseAllDayAndTheNextAfterMidnight) {
  Rig rig({15, 7, 2001});
  PickVerse(rig.saver.f);
  const ShortString first = rig.saver.f.CurrentVerse;
  // Each pass starts with VerseIndex 2 and only one verse, so the index goes back to 1, the same
  // verse is shown and the index ends at 2 again.
  for (int pass = 0; pass < 5; ++pass) {
    PickVerse(rig.saver.f);
    EXPECT_EQ(rig.saver.f.CurrentVerse, first);
    EXPECT_EQ(rig.saver.f.VerseIndex, 2);
  }
  // The serial grows by one to 730682, and 730682 mod 180 is 62, the line after yesterday's 61.
  rig.saver.clock.Set({16, 7, 2001});
  PickVerse(rig.saver.f);
  EXPECT_EQ(rig.saver.f.CurrentVerse, rig.List(VerseList::General).Line(62));
}

TEST(PickVerseTest, FileVersesRotateAcrossPassesAndMidnight) {
  ProgramDirectory dir;
  dir.Write(kVerseFileName,
            "15.7.2001\r\n/Prvni verse dne. /Jan 1:1\r\n/Druhy verse dne. /Jan 1:2\r\n/Treti verse dne. /Jan 1:3\r\n"
            "16.7.2001\r\n/Jediny verse. /Jan 2:1\r\n");
  Rig rig({15, 7, 2001}, &dir, true);
  std::vector<std::string> shown;
  for (int pass = 0; pass < 5; ++pass) {
    PickVerse(rig.saver.f);
    shown.emplace_back(rig.saver.f.CurrentVerse.View());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Prvni verse dne. /Jan 1:1", "Druhy verse dne. /Jan 1:2",
                                             "Treti verse dne. /Jan 1:3", "Prvni verse dne. /Jan 1:1",
                                             "Druhy verse dne. /Jan 1:2"}));
  // Five passes over three verses show numbers 1, 2, 3, 1, 2, which leaves 3 as the next.
  EXPECT_EQ(rig.saver.f.VerseIndex, 3);
  rig.saver.clock.Set({16, 7, 2001});
  PickVerse(rig.saver.f);  // VerseIndex 3 exceeds the new day's one verse
  EXPECT_EQ(rig.saver.f.CurrentVerse, "Jediny verse. /Jan 2:1");
  // An index beyond the day's count starts again at 1, so after the only verse it stands at 2.
  EXPECT_EQ(rig.saver.f.VerseIndex, 2);
  rig.saver.clock.Set({17, 7, 2001});
  PickVerse(rig.saver.f);  // no block: the list verse
  EXPECT_EQ(rig.saver.f.CurrentVerse,
            rig.List(VerseList::General).Line(static_cast<int>(DateSerial({17, 7, 2001}) % 180)));
}

// A verse file that cannot be read, from the start or from some pass on,
// gives the day's list verse: not an empty verse, and after midnight not
// yesterday's. The next pass tries the file again.
TEST(PickVerseTest, AFileThatCannotBeReadGivesTheDaysListVerse) {
  // Both days have a block, so the verse of the 16th can come back once the file is restored. The
  // texts differ from each other and from the list verse, which shows where a verse came from.
  const std::string file = "15.7.2001\r\n/Verse ze souboru. /Jan 1:1\r\n16.7.2001\r\n/Zitrejsi verse. /Jan 1:2\r\n";
  struct Case {
    const char* what;
    // Runs on a file that already exists and leaves something in its place, or nothing, that
    // cannot be read.
    std::function<void(const std::string&)> spoil;  // given the file's path
    bool needs_a_user = false;                      // root reads anything
  } cases[] = {
      {"removed", [](const std::string& path) { fs::remove(path); }},
      {"replaced by a directory", [](const std::string& path) { fs::remove(path), fs::create_directory(path); }},
      {"replaced by a link to itself",
       [](const std::string& path) { fs::remove(path), fs::create_symlink(path, path); }},
      {"larger than 64 MB", [](const std::string& path) { fs::resize_file(path, kMaxVerseFileBytes + 1); }},
      {"without read permission", [](const std::string& path) { fs::permissions(path, fs::perms::none); }, true},
  };
  for (const Case& c : cases) {
    if (c.needs_a_user && ::geteuid() == 0) continue;
    // Each kind of failure is tried twice: before any verse was read, when nothing earlier could
    // be shown, and after a good read followed by midnight, when yesterday's verse is still in
    // CurrentVerse and must be replaced.
    for (const bool from_the_start : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (from_the_start ? ", from the start" : ", after a verse from it"));
      // A new directory and rig for each run, so neither a spoilt file nor an advanced VerseIndex
      // carries over to the next.
      ProgramDirectory dir;
      dir.Write(kVerseFileName, file);
      const std::string path = dir.Path() + kVerseFileName;
      Rig rig({15, 7, 2001}, &dir, true);
      const TMemo& list = rig.List(VerseList::General);
      if (from_the_start) {
        c.spoil(path);
        PickVerse(rig.saver.f);
        EXPECT_EQ(rig.saver.f.CurrentVerse, list.Line(ListLineForDay({15, 7, 2001}, list.LineCount())));
      } else {
        PickVerse(rig.saver.f);
        ASSERT_EQ(rig.saver.f.CurrentVerse, "Verse ze souboru. /Jan 1:1");
        c.spoil(path);
        rig.saver.clock.Set({16, 7, 2001});
        PickVerse(rig.saver.f);
        EXPECT_EQ(rig.saver.f.CurrentVerse, list.Line(ListLineForDay({16, 7, 2001}, list.LineCount())));
      }
      // The fallback counts as a day with one verse, so the index moves just as it does for a list
      // verse.
      EXPECT_EQ(rig.saver.f.VerseCount, 1);
      EXPECT_EQ(rig.saver.f.VerseIndex, 2);
      // Errors are ignored because the path may be gone or be a link to itself. The permissions
      // are given back first, and remove_all also clears the directory that one case puts there,
      // so that Write can create a plain file again.
      std::error_code ignored;
      fs::permissions(path, fs::perms::owner_all, ignored);
      fs::remove_all(path, ignored);
      dir.Write(kVerseFileName, file);
      // The same rig reads the restored file with VerseIndex at 2. As the day has one verse, the
      // index goes back to 1 and that verse is shown. The clock still stands at the 15th in the
      // first variant and at the 16th in the second.
      PickVerse(rig.saver.f);
      EXPECT_EQ(rig.saver.f.CurrentVerse, from_the_start ? "Verse ze souboru. /Jan 1:1" : "Zitrejsi verse. /Jan 1:2");
    }
  }
}

// 5 March 2001 against small files.
TEST(VerseFileTest, Rules) {
  // The leading slash marks a verse line and is not part of the verse that is returned.
  const std::string V = "/Verse dne. /Jan 1:1";
  struct Case {
    const char* name;
    std::string file;
    // In the order of the file and at most seven. A line is cut to 255 characters before it is
    // judged: a slash, 200 letters, a slash and 53 more letters make 255. So today's date followed
    // by 292 blanks still opens the block.
    std::vector<std::string> verses;  // empty: the list verse stays
  } cases[] = {
      {"CR LF", "5.3.2001\r\n" + V + "\r\n", {"Verse dne. /Jan 1:1"}},
      {"blanks in the date", "5. 3. 2001\r\n" + V + "\r\n", {"Verse dne. /Jan 1:1"}},
      {"a leading zero", "05.03.2001\r\n" + V + "\r\n", {}},
      {"a two-digit year", "5.3.01\r\n" + V + "\r\n", {}},
      {"a word after the date", "5.3.2001 dnes\r\n" + V + "\r\n", {}},
      {"a tab in the date", "5.3.2001\t\r\n" + V + "\r\n", {}},
      {"LF alone ends a line", "5.3.2001\n" + V + "\n", {"Verse dne. /Jan 1:1"}},
      {"CR alone ends a line", "5.3.2001\r" + V + "\r", {"Verse dne. /Jan 1:1"}},
      {"last line without an end", "5.3.2001\r\n" + V, {"Verse dne. /Jan 1:1"}},
      {"empty file", "", {}},
      {"no block for today", "6.3.2001\r\n" + V + "\r\n", {}},
      {"verse lines before the date are ignored", V + "\r\n5.3.2001\r\n/Druhy. /Jan 2:2\r\n", {"Druhy. /Jan 2:2"}},
      {"a short line inside the block",
       "5.3.2001\r\n/Prvni. /A 1:1\r\n\r\nab\r\n/Druhy. /A 1:2\r\n",
       {"Prvni. /A 1:1", "Druhy. /A 1:2"}},
      {"a second date line for today ends the block", "5.3.2001\r\n5.3.2001\r\n" + V + "\r\n", {}},
      {"another date ends the block",
       "5.3.2001\r\n/Prvni. /A 1:1\r\n6.3.2001\r\n/Druhy. /A 1:2\r\n",
       {"Prvni. /A 1:1"}},
      {"an indented verse line ends the block",
       "5.3.2001\r\n/Prvni. /A 1:1\r\n /Druhy. /A 1:2\r\n/Treti. /A 1:3\r\n",
       {"Prvni. /A 1:1"}},
      {"three letters are too short, four are taken",
       "5.3.2001\r\n/abc/Jan 1:1\r\n/abcd/Jan 1:2\r\n",
       {"abcd/Jan 1:2"}},
      {"no second slash", "5.3.2001\r\n/Verse bez odkazu\r\n" + V + "\r\n", {"Verse dne. /Jan 1:1"}},
      {"an empty reference", "5.3.2001\r\n/Text bez odkazu. /\r\n", {"Text bez odkazu. /"}},
      {"Ctrl-Z in the middle",
       "4.3.2001\r\n/A. /B 1:1\r\n\x1a"
       "5.3.2001\r\n" +
           V + "\r\n",
       {}},
      {"eight verses give seven",
       "5.3.2001\r\n/V1 a b. /X 1:1\r\n/V2 a b. /X 1:2\r\n/V3 a b. /X 1:3\r\n/V4 a b. /X 1:4\r\n/V5 a b. /X 1:5\r\n"
       "/V6 a b. /X 1:6\r\n/V7 a b. /X 1:7\r\n/V8 a b. /X 1:8\r\n",
       {"V1 a b. /X 1:1", "V2 a b. /X 1:2", "V3 a b. /X 1:3", "V4 a b. /X 1:4", "V5 a b. /X 1:5", "V6 a b. /X 1:6",
        "V7 a b. /X 1:7"}},
      {"a line of 300 characters counts as its first 255",
       "5.3.2001\r\n/" + std::string(200, 'x') + "/" + std::string(100, 'r') + "\r\n",
       {std::string(200, 'x') + "/" + std::string(53, 'r')}},
      {"a 300-character line is not a date",
       "5.3.2001" + std::string(292, ' ') + "\r\n" + V + "\r\n",
       {"Verse dne. /Jan 1:1"}},
      {"NUL bytes and undefined bytes are just characters",
       std::string("\x81\x98\0\0", 4) + "\r\n5.3.2001\r\n" + V,
       {"Verse dne. /Jan 1:1"}},
  };
  for (const Case& c : cases) {
    ProgramDirectory dir;
    dir.Write(kVerseFileName, c.file);
    const VerseFileResult r = ReadVerseFileFor(dir.Path() + kVerseFileName, {5, 3, 2001});
    // A file with no verse for today, even an empty one, is still read successfully: Ok stays true
    // and Count is 0. Ok is therefore no sign that there is a verse to show.
    ASSERT_TRUE(r.Ok) << c.name;
    std::vector<std::string> verses;
    for (int i = 0; i < r.Count; ++i) verses.emplace_back(r.Verses[i].View());
    EXPECT_EQ(verses, c.verses) << c.name;
  }
}

// The text "abc" has three letters, one too few, so today's block exists but yields nothing.
// PickVerse must then keep the list verse and its count of 1, not take over a count of 0.
TEST(VerseFileTest, ThroughPickVerseABlockWithoutCountingVersesKeepsTheListVerse) {
  ProgramDirectory dir;
  dir.Write(kVerseFileName, "15.7.2001\r\n/abc/Jan 1:1\r\n");
  Rig rig({15, 7, 2001}, &dir, true);
  PickVerse(rig.saver.f);
  EXPECT_EQ(rig.saver.f.VerseCount, 1);
  EXPECT_EQ(rig.saver.f.CurrentVerse, rig.List(VerseList::General).Line(61));
}

// Blanks are ignored wherever they stand, a tab is not, and the rest must be the date written
// without leading zeros: "5. 3. 2001" matches, while "05.03.2001" names the same day and does not.
// "5.3.20010" shows that a matching beginning is not enough.
TEST(VerseFileTest, MatchesToday) {
  struct Case {
    const char* line;
    bool matches;
  } cases[] = {
      {"5.3.2001", true},    {"5. 3. 2001", true},  {" 5.3.2001 ", true}, {"05.03.2001", false}, {"5.3.01", false},
      {"5.3.2001 x", false}, {"5.3.2001\t", false}, {"5.3.20010", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesToday(ShortString(c.line), {5, 3, 2001}), c.matches) << c.line;
}

}  // namespace
}  // namespace kvelo
