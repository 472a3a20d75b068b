// Where an administrator puts Kvelo's files for every user of the machine:
// read after the user's own folder and before the program's, whatever path
// started the program. Only read, never written.
#pragma once
#include <string>

namespace kvelo {

// %ProgramData%\Kvelo\ on Windows; on POSIX the folder that goes with the
// installed program (see SharedConfigDirectoryFor). Ends with its
// separator; empty when there is none.
std::string SharedConfigDirectory();

// The POSIX rule, as sysconfdir follows from the install prefix: a program
// in PREFIX/bin/ or PREFIX/libexec/xscreensaver/ reads PREFIX/etc/kvelo/,
// and /etc/kvelo/ where PREFIX is /usr (a package's) or the root. A program
// anywhere else (a build tree, a portable copy) has none. `program_directory`
// is the program's real folder, links resolved, ending with '/'.
std::string SharedConfigDirectoryFor(const std::string& program_directory);

}  // namespace kvelo
