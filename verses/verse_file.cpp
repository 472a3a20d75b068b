#include "verses/verse_file.h"

#include <cstdio>
#include <utility>

#include "platform/text_file.h"

namespace kvelo {

VerseFileLine ClassifyVerseFileLine(const ShortString& line) {
  if (line.Length() < 4) return VerseFileLine::Short;
  return line.At(1) == '/' ? VerseFileLine::Verse : VerseFileLine::Other;
}

bool VerseLineCounts(const ShortString& line) { return line.After(1).Find('/') >= 5; }

namespace {

// Today as a date line must read once its blanks are gone: 5.3.2001.
ShortString DateLineText(const CivilDate& today) {
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%d.%d.%d", today.Day, today.Month, today.Year);
  return ShortString(std::string_view(text, static_cast<size_t>(n)));
}

// The line with every blank skipped equals `date`, byte for byte.
bool MatchesDateLine(const ShortString& line, const ShortString& date) {
  int at = 1;
  for (char c : line.View()) {
    if (c == ' ') continue;
    if (at > date.Length() || c != date.At(at)) return false;
    ++at;
  }
  return at == date.Length() + 1;
}

}  // namespace

bool MatchesToday(const ShortString& line, const CivilDate& today) {
  return MatchesDateLine(line, DateLineText(today));
}

OpenedFile OpenVerseFile(const std::string& path) { return OpenRegularFile(path, kMaxVerseFileBytes); }

VerseFileResult ReadVerseFileFor(const std::string& path, const CivilDate& today, const std::atomic<bool>* stop) {
  OpenedFile opened = OpenVerseFile(path);
  if (!opened.File) {
    VerseFileResult refused;
    refused.Ok = false;
    refused.Error = std::move(opened.Reason);
    return refused;
  }
  TextFile file;
  file.Open(std::move(opened.File));
  VerseFileResult result = ReadVerseFileFrom(file, today, stop);
  result.Opened = true;
  result.Identity = opened.Identity;
  return result;
}

VerseFileResult ReadVerseFileFrom(TextFile& file, const CivilDate& today, const std::atomic<bool>* stop) {
  VerseFileResult result;
  const ShortString date = DateLineText(today);  // made once, not for every line
  bool in_block = false;
  int n = 0;
  ShortString line;
  while (!file.Eof()) {
    if (stop && stop->load(std::memory_order_relaxed)) {
      result.Ok = false;
      result.Error = "reading stopped";
      return result;
    }
    if (!file.ReadLine(line)) break;
    switch (ClassifyVerseFileLine(line)) {
      case VerseFileLine::Short: continue;  // ignored everywhere, also inside a block
      case VerseFileLine::Other:
        if (in_block) goto done;  // today's block has ended
        in_block = MatchesDateLine(line, date);
        continue;
      case VerseFileLine::Verse:
        if (!in_block) continue;
        if (!VerseLineCounts(line)) continue;
        if (++n > kMaxDayVerses) goto done;
        result.Count = n;
        result.Verses[n - 1] = line.After(1);
        continue;
    }
  }
done:
  if (file.Failed()) {
    result.Ok = false;
    result.Error = "read error";
  }
  return result;
}

}  // namespace kvelo
