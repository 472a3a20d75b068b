// The user's verse file "kveloscr.dat" (see verse_file_location.h): text in
// UTF-8 or Windows-1250 (see text_file.h) of dated blocks, each a date line
// (day.month.year, blanks allowed) and up to seven verse lines
// "/text /reference" that replace the list verse on that day. The file is
// only ever read.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/calendar_date.h"
#include "platform/regular_file.h"
#include "platform/short_string.h"

namespace kvelo {

class TextFile;

inline constexpr const char* kVerseFileName = "kveloscr.dat";
inline constexpr const char* kVerseFileOffName = "kveloscr.dt0";
constexpr int kMaxDayVerses = 7;
// A larger verse file is not read at all: no one writes 64 MB of verses by
// hand, and a bigger one would stall the saver's tick.
constexpr uint64_t kMaxVerseFileBytes = 64 * 1024 * 1024;

// The one way the verse file is opened, by the saver, the checker, the
// settings dialog's copy and the companion tool alike: as a regular file of
// at most kMaxVerseFileBytes, so that a FIFO or a device under its name is
// refused at once (never waited on) and a huge file is not read at all.
OpenedFile OpenVerseFile(const std::string& path);

// The verses of one day in the file, read line by line as the saver reads
// them; a failure keeps the verses read before it.
struct VerseFileResult {  // NOLINT(bugprone-reserved-identifier): clang-tidy names the copy of Verses so
  bool Ok = true;
  std::string Error;  // the system's reason when not Ok
  int Count = 0;
  ShortString Verses[kMaxDayVerses];
  bool Opened = false;    // the file was opened and read (not refused)
  FileIdentity Identity;  // of the file opened, for a reader that keeps what it read
};
// The day's verses from the file at `path`, opened by OpenVerseFile. When
// `stop` becomes true the reading ends early and is not Ok.
VerseFileResult ReadVerseFileFor(const std::string& path, const CivilDate& today,
                                 const std::atomic<bool>* stop = nullptr);
// The line reading alone, from a text file already open.
VerseFileResult ReadVerseFileFrom(TextFile& file, const CivilDate& today, const std::atomic<bool>* stop = nullptr);

// True when the line, with every blank removed, is today's date as
// day.month.year without leading zeros.
bool MatchesToday(const ShortString& line, const CivilDate& today);

// How a line of the file is taken, in the order the reader tests it.
enum class VerseFileLine { Short, Verse, Other };
VerseFileLine ClassifyVerseFileLine(const ShortString& line);
// A verse line counts when its text has at least 4 characters, that is when
// the "/" after the text stands at position 5 or later of the line without
// its first "/".
bool VerseLineCounts(const ShortString& line);

}  // namespace kvelo
