// kvelo-tool verses and verse-file check: which verses the saver shows on a
// day, and what the saver makes of a hand-written verse file, line by line.
#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "tools/kvelo_tool/commands.h"
#include "verses/verse_file.h"
#include "verses/verse_file_check.h"
#include "verses/verses_for_day.h"

namespace kvelo {
namespace {

std::string DateText(const CivilDate& d) {
  return std::to_string(d.Day) + "." + std::to_string(d.Month) + "." + std::to_string(d.Year);
}

void PrintSummary(const VerseFileCheck& check) {
  if (check.Blocks.empty()) {
    std::printf("summary: %d %s, no block the saver can read\n", check.Lines, check.Lines == 1 ? "line" : "lines");
    return;
  }
  long verses = 0;
  const VerseFileBlock* first = &check.Blocks.front();
  const VerseFileBlock* last = first;
  for (const VerseFileBlock& b : check.Blocks) {
    verses += b.Verses;
    if (DateSerial(b.Date) < DateSerial(first->Date)) first = &b;
    if (DateSerial(b.Date) > DateSerial(last->Date)) last = &b;
  }
  std::printf("summary: %d %s, %zu %s with %ld %s; first date %s, last date %s\n", check.Lines,
              check.Lines == 1 ? "line" : "lines", check.Blocks.size(), check.Blocks.size() == 1 ? "block" : "blocks",
              verses, verses == 1 ? "verse" : "verses", DateText(first->Date).c_str(), DateText(last->Date).c_str());
  for (const VerseFileBlock& b : check.Blocks)
    std::printf("  %s (line %d): %d %s\n", DateText(b.Date).c_str(), b.Line, b.Verses,
                b.Verses == 1 ? "verse" : "verses");
}

}  // namespace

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
  // As in the saver: the file beside the program is read when it exists.
  if (!have_file && FileExists(ExecutableDirectory() + kVerseFileName))
    verse_file = ExecutableDirectory() + kVerseFileName;
  const VersesForDayResult verses = VersesForDay(date, verse_file);
  if (!verses.Ok) {
    std::fprintf(stderr, "kvelo-tool: verses: cannot read %s: %s\n", verse_file.c_str(), verses.Error.c_str());
    return 1;
  }
  std::string out;
  for (const ShortString& verse : verses.Verses) out += verse.ToUtf8() + "\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

int VerseFileCommand(const Arguments& args) {
  if (args.empty() || args[0] != "check" || args.size() > 2)
    return UsageError("verse-file: usage: kvelo-tool verse-file check [FILE]");
  const std::string path = args.size() == 2 ? args[1] : ExecutableDirectory() + kVerseFileName;
  const VerseFileCheck check = CheckVerseFile(path);
  if (!check.Readable) {
    std::fprintf(stderr, "kvelo-tool: verse-file check: cannot read %s: %s\n", path.c_str(), check.Error.c_str());
    return 1;
  }
  for (const VerseFileFinding& f : check.Findings) std::printf("%s:%d: %s\n", path.c_str(), f.Line, f.Message.c_str());
  PrintSummary(check);
  if (check.Findings.empty()) std::printf("no problems found\n");
  return check.Findings.empty() ? 0 : 1;
}

}  // namespace kvelo
