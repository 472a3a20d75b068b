#include "verses/verse_file_location.h"

#include "platform/files.h"
#include "verses/verse_file.h"

namespace kvelo {

std::string VerseFileLocation::ReadPath() const { return Path(kVerseFileName); }

VerseFileLocation FindVerseFile(const std::string& user_directory, const std::string& program_directory) {
  // Any entry of either name counts, whatever it is: a FIFO or a directory
  // called "kveloscr.dat" in the user's folder is the user's (unreadable)
  // file, not a reason to read another one.
  if (!user_directory.empty() &&
      (NameExists(user_directory + kVerseFileName) || NameExists(user_directory + kVerseFileOffName)))
    return {VerseFilePlace::UserFolder, user_directory};
  return {VerseFilePlace::BesideProgram, program_directory};
}

std::string DescribeVerseFile(const VerseFileLocation& location) {
  return std::string(location.Place == VerseFilePlace::UserFolder ? "the user's verse file " : "the verse file beside the program ") +
         location.ReadPath();
}

}  // namespace kvelo
