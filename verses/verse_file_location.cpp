#include "verses/verse_file_location.h"

#include "platform/file_status.h"
#include "verses/verse_file.h"

namespace kvelo {

std::string VerseFileLocation::ReadPath() const { return Path(kVerseFileName); }

bool VerseFileLocation::IsOn() const { return FileExists(ReadPath()); }

bool VerseFileLocation::SwitchedOff() const {
  return !NameExists(Path(kVerseFileName)) && NameExists(Path(kVerseFileOffName));
}

VerseFileLocation FindVerseFile(const VerseFilePlaces& places) {
  // Any entry of either name counts, whatever it is: a FIFO or a directory
  // called "kveloscr.dat" in the user's folder is the user's (unreadable)
  // file, not a reason to read another one.
  const auto holds_one = [](const std::string& directory) {
    return !directory.empty() && (NameExists(directory + kVerseFileName) || NameExists(directory + kVerseFileOffName));
  };
  if (holds_one(places.User)) return {VerseFilePlace::UserFolder, places.User};
  if (holds_one(places.Shared)) return {VerseFilePlace::Shared, places.Shared};
  return {VerseFilePlace::BesideProgram, places.Program};
}

std::string DescribeVerseFile(const VerseFileLocation& location) {
  const char* place = location.Place == VerseFilePlace::UserFolder ? "the user's verse file "
                      : location.Place == VerseFilePlace::Shared   ? "the shared verse file "
                                                                   : "the verse file beside the program ";
  return place + location.ReadPath() + (location.SwitchedOff() ? ", switched off (kveloscr.dt0)" : "");
}

}  // namespace kvelo
