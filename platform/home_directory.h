// The user's home folder on POSIX systems: $HOME when it is an absolute
// path, otherwise the home the password database gives; empty when neither
// names one. What the user's files (~/.config, ~/.xscreensaver) hang from.
#pragma once
#include <string>

namespace kvelo {

std::string HomeDirectory();

}  // namespace kvelo
