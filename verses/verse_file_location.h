// Which verse file is the user's: "kveloscr.dat" in the user's own folder
// when that folder holds the verse file in either state (read or switched
// off); otherwise the machine's shared one (/etc/kvelo, %ProgramData%\Kvelo)
// when that folder holds it in either state; otherwise the one beside the
// program, so that a portable copy keeps working. The saver, the settings
// dialog and the companion tool all look here.
#pragma once
#include <string>

namespace kvelo {

enum class VerseFilePlace { UserFolder, Shared, BesideProgram };

// The folders looked in, each ending with its separator; an empty one is
// not there (no user folder, no shared folder on this system).
struct VerseFilePlaces {
  std::string User;
  std::string Shared;
  std::string Program;
};

struct VerseFileLocation {
  VerseFilePlace Place = VerseFilePlace::BesideProgram;
  std::string Directory;  // ends with its separator

  std::string Path(const char* name) const { return Directory + name; }
  std::string ReadPath() const;  // "kveloscr.dat" there
  // The saver, started now, reads the file: "kveloscr.dat" there is a
  // regular file (or a link to one). The one test of "is the verse file on",
  // for the saver, its settings dialog and the companion tool.
  bool IsOn() const;
  // Only "kveloscr.dt0" is there.
  bool SwitchedOff() const;
};

VerseFileLocation FindVerseFile(const VerseFilePlaces& places);

// How the file is described to the user, the same in every command: "the
// user's verse file /home/...", and ", switched off (kveloscr.dt0)" after it
// when it is.
std::string DescribeVerseFile(const VerseFileLocation& location);

}  // namespace kvelo
