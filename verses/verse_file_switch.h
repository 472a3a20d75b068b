// Switching the user's verse file on and off, as the settings dialog's OK
// does: by renaming it between "kveloscr.dat" (read) and "kveloscr.dt0" (not
// read) in the user's own folder. The shared file and the one beside the
// program are never changed where there is a user folder: to switch one off
// for one user, an empty "kveloscr.dt0" in that user's folder hides it; to
// switch on a switched-off one, the user gets a copy of it. No file is ever
// lost: one that would be replaced is kept under the first free name of
// "kveloscr.bak", "kveloscr.bak.2", ..., and the user is told.
#pragma once
#include <string>

#include "verses/verse_file_location.h"

namespace kvelo {

inline constexpr const char* kVerseFileBackupName = "kveloscr.bak";

struct VerseFileSwitch {
  bool Done = false;    // the files are as asked: the dialog may close
  std::string Message;  // what to tell the user (UTF-8), or empty
};

// `places.User` empty: there is no user folder, and the switch works
// beside the program as it always did.
VerseFileSwitch SwitchVerseFile(bool on, const VerseFilePlaces& places);

}  // namespace kvelo
