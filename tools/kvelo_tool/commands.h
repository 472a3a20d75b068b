// The subcommands of kvelo-tool. Each takes the arguments after its name and
// returns the exit code that the usage text lists: 0 done, 1 problems found,
// a file that cannot be read or output that cannot be written, 2 bad usage.
#pragma once
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "verses/verse_file_location.h"
#include "verses/verses_for_day.h"

namespace kvelo {

using Arguments = std::vector<std::string>;

int RenderCommand(const Arguments& args);
int DayCommand(const Arguments& args);
int DaysCommand(const Arguments& args);
int VersesCommand(const Arguments& args);
int VerseFileCommand(const Arguments& args);
int PicturesCommand(const Arguments& args);

// The verse file the saver would read, found as the saver finds it: the
// user's folder first, then the machine's, then beside the program.
VerseFileLocation SaversVerseFile();
// The verse file the saver would read now, as verses, day and render name it.
struct SaversVerseFileChoice {
  std::string Path;       // empty: none is read (there is none, or it is switched off)
  std::string Described;  // DescribeVerseFile's words; empty when there is no file at all
};
SaversVerseFileChoice ChooseSaversVerseFile();
// Where the day's verses come from, in the same words for every command:
// "from the user's verse file ...", "... has none for the day: from the
// list ...", "..., switched off (kveloscr.dt0): from the list ..."; empty
// when there is no verse file.
std::string VerseSourceWords(const SaversVerseFileChoice& choice, const VersesForDayResult& verses);

// Prints "kvelo-tool: <message>" on stderr and returns 2.
int UsageError(const std::string& message);
// Output that cannot be written: prints "kvelo-tool: <message>" on stderr
// and returns 1.
int OutputError(const std::string& message);
// Reads an ISO date argument; when it is none, reports it as UsageError does
// and leaves its exit code in `exit_code`.
bool ParseDateArgument(const std::string& command, const std::string& text, CivilDate& date, int& exit_code);

}  // namespace kvelo
