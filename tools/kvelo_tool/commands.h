// The subcommands of kvelo-tool. Each takes the arguments after its name and
// returns the exit code: 0 done, 1 a finding (for checks), 2 bad usage.
#pragma once
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "verses/verse_file_location.h"

namespace kvelo {

using Arguments = std::vector<std::string>;

int RenderCommand(const Arguments& args);
int DayCommand(const Arguments& args);
int DaysCommand(const Arguments& args);
int VersesCommand(const Arguments& args);
int VerseFileCommand(const Arguments& args);
int PicturesCommand(const Arguments& args);

// The verse file the saver would read, found as the saver finds it: the
// user's folder first, then beside the program.
VerseFileLocation SaversVerseFile();

// Prints "kvelo-tool: <message>" on stderr and returns 2.
int UsageError(const std::string& message);
// Output that cannot be written: prints "kvelo-tool: <message>" on stderr
// and returns 1.
int OutputError(const std::string& message);
// Reads an ISO date argument; when it is none, reports it as UsageError does
// and leaves its exit code in `exit_code`.
bool ParseDateArgument(const std::string& command, const std::string& text, CivilDate& date, int& exit_code);

}  // namespace kvelo
