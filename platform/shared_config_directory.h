// Where an administrator puts Kvelo's files for every user of the machine:
// read after the user's own folder and before the program's, whatever path
// started the program. Only read, never written.
#pragma once
#include <string>

namespace kvelo {

// /etc/kvelo/ on POSIX (the build may name another place, see
// KVELO_SHARED_DIRECTORY), %ProgramData%\Kvelo\ on Windows; ends with its
// separator. Empty when the system names no such place.
std::string SharedConfigDirectory();

}  // namespace kvelo
