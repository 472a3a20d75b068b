// kvelo-tool verses and verse-file check: which verses the saver shows on a
// day, and what the saver makes of a hand-written verse file, line by line.
#include <cstdio>

#include "platform/files.h"
#include "platform/shared_config_directory.h"
#include "platform/user_config_directory.h"
#include "tools/kvelo_tool/commands.h"
#include "verses/verse_file.h"
#include "verses/verse_file_check.h"
#include "verses/verses_for_day.h"

namespace kvelo {
namespace {

std::string DateText(const CivilDate& d) {
  return std::to_string(d.Day) + "." + std::to_string(d.Month) + "." + std::to_string(d.Year);
}

const char* Plural(int64_t n, const char* one, const char* many) { return n == 1 ? one : many; }

void PrintSummary(const VerseFileCheck& check) {
  const char* lines = Plural(check.Lines, "line", "lines");
  if (check.BlockCount == 0) {
    std::printf("summary: %d %s, no block the saver can read\n", check.Lines, lines);
    return;
  }
  std::printf("summary: %d %s, %lld %s with %lld %s; first date %s, last date %s\n", check.Lines, lines,
              static_cast<long long>(check.BlockCount), Plural(check.BlockCount, "block", "blocks"),
              static_cast<long long>(check.VerseCount), Plural(check.VerseCount, "verse", "verses"),
              DateText(check.FirstDate).c_str(), DateText(check.LastDate).c_str());
  for (const VerseFileBlock& b : check.Blocks)
    std::printf("  %s (line %d): %d %s\n", DateText(b.Date).c_str(), b.Line, b.Verses,
                Plural(b.Verses, "verse", "verses"));
  if (const int64_t rest = check.BlockCount - static_cast<int64_t>(check.Blocks.size()); rest > 0)
    std::printf("  ... and %lld more %s\n", static_cast<long long>(rest), Plural(rest, "block", "blocks"));
}

}  // namespace

SaversVerseFileChoice ChooseSaversVerseFile() {
  const VerseFileLocation location = SaversVerseFile();
  const bool on = location.IsOn();
  if (!on && !location.SwitchedOff()) return {};
  return {on ? location.ReadPath() : std::string(), DescribeVerseFile(location)};
}

std::string VerseSourceWords(const SaversVerseFileChoice& choice, const VersesForDayResult& verses) {
  if (choice.Described.empty()) return {};
  if (verses.FromVerseFile) return "from " + choice.Described;
  const std::string list = std::string("from the list ") + VerseListTitle(verses.List);
  return choice.Described + (choice.Path.empty() ? ": " : " has none for the day: ") + list;
}

VerseFileLocation SaversVerseFile() {
  return FindVerseFile({UserConfigDirectory(), SharedConfigDirectory(), ExecutableDirectory()});
}

int VersesCommand(const Arguments& args) {
  CivilDate date = SystemClock().Today();
  std::string verse_file;
  bool have_date = false, have_file = false;
  int exit_code = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--verse-file") {
      if (i + 1 >= args.size()) return UsageError("verses: --verse-file needs a file");
      verse_file = args[++i];
      have_file = true;
    } else if (!have_date && !args[i].starts_with("--")) {
      if (!ParseDateArgument("verses", args[i], date, exit_code)) return exit_code;
      have_date = true;
    } else {
      return UsageError("verses: usage: kvelo-tool verses [YYYY-MM-DD] [--verse-file FILE]");
    }
  }
  // As in the saver: the user's file, or else the shared one, or else the
  // one beside the program, when it is switched on.
  const SaversVerseFileChoice saver = have_file ? SaversVerseFileChoice{} : ChooseSaversVerseFile();
  if (!have_file) verse_file = saver.Path;
  const VersesForDayResult verses = VersesForDay(date, verse_file);
  if (!verses.Ok) {
    std::fprintf(stderr, "kvelo-tool: verses: cannot read %s: %s\n", verse_file.c_str(), verses.Error.c_str());
    return 1;
  }
  // Where the verses came from is said on stderr, away from them; a saver's
  // file without this day (or switched off) leaves the verse to the list.
  if (const std::string words = VerseSourceWords(saver, verses); !words.empty())
    std::fprintf(stderr, "kvelo-tool: verses: %s\n", words.c_str());
  // Escaped: a NUL or a LF in a verse must not cut or split its line.
  for (const ShortString& verse : verses.Verses) std::printf("%s\n", EscapeVerseFileText(verse).c_str());
  return 0;
}

int VerseFileCommand(const Arguments& args) {
  if (args.empty() || args[0] != "check" || args.size() > 2)
    return UsageError("verse-file: usage: kvelo-tool verse-file check [FILE]");
  const VerseFileLocation location = SaversVerseFile();
  // A switched-off file is checked as it would be read once switched on.
  std::string path = args.size() == 2 ? args[1] : location.ReadPath();
  if (args.size() == 1) {
    std::printf("checking %s\n", DescribeVerseFile(location).c_str());
    if (location.SwitchedOff()) path = location.Path(kVerseFileOffName);
  }
  const VerseFileCheck check = CheckVerseFile(path);
  if (!check.Readable) {
    std::fprintf(stderr, "kvelo-tool: verse-file check: cannot read %s: %s\n", path.c_str(), check.Error.c_str());
    return 1;
  }
  for (const VerseFileFinding& f : check.Findings) std::printf("%s:%d: %s\n", path.c_str(), f.Line, f.Message.c_str());
  if (const int64_t rest = check.FindingCount - static_cast<int64_t>(check.Findings.size()); rest > 0)
    std::printf("%s: ... and %lld more %s (%lld in all)\n", path.c_str(), static_cast<long long>(rest),
                Plural(rest, "finding", "findings"), static_cast<long long>(check.FindingCount));
  PrintSummary(check);
  std::printf("encoding: %s\n", DescribeEncodingAndLineEnds(check).c_str());
  if (check.FindingCount == 0) std::printf("no problems found\n");
  return check.FindingCount == 0 ? 0 : 1;
}

}  // namespace kvelo
