// Which verse file is the user's: "kveloscr.dat" in the user's own folder
// when that folder holds the verse file in either state (read or switched
// off), otherwise the one beside the program, so that a file an
// administrator put there, or a portable copy, keeps working. The saver,
// the settings dialog and the companion tool all look here.
#pragma once
#include <string>

namespace kvelo {

enum class VerseFilePlace { UserFolder, BesideProgram };

struct VerseFileLocation {
  VerseFilePlace Place = VerseFilePlace::BesideProgram;
  std::string Directory;  // ends with its separator

  std::string Path(const char* name) const { return Directory + name; }
  std::string ReadPath() const;  // "kveloscr.dat" there
};

// `user_directory` empty: there is no user folder, only the program's.
VerseFileLocation FindVerseFile(const std::string& user_directory, const std::string& program_directory);

// How the file is described to the user: "the user's verse file /home/...".
std::string DescribeVerseFile(const VerseFileLocation& location);

}  // namespace kvelo
