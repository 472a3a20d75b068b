// Where the user's own settings and files for Kvelo go: a folder only the
// user writes, unlike the program's, which is often the system's. Nothing
// is created here; callers make the folder when they first write into it.
#pragma once
#include <string>

namespace kvelo {

// $XDG_CONFIG_HOME/kvelo/ (by default ~/.config/kvelo/) on POSIX,
// %APPDATA%\Kvelo\ on Windows; ends with its separator. Empty when the
// system names no such place (no home, no APPDATA).
std::string UserConfigDirectory();

}  // namespace kvelo
