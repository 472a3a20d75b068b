// The machine's folder follows from where the program is installed, so a
// package reads /etc/kvelo, an install into a prefix of one's own reads the
// prefix's etc/kvelo (what a test installs into), and a program run from its
// build tree reads no machine's file at all.
#include "platform/shared_config_directory.h"

#include <string_view>

#include "platform/files.h"

#ifndef KVELO_BINDIR
#define KVELO_BINDIR "bin"
#endif
#ifndef KVELO_LIBEXECDIR
#define KVELO_LIBEXECDIR "libexec"
#endif

namespace kvelo {

std::string SharedConfigDirectoryFor(const std::string& program_directory) {
  // The folders the install rules put the programs in, relative to the prefix.
  for (const std::string_view installed : {KVELO_BINDIR "/", KVELO_LIBEXECDIR "/xscreensaver/"}) {
    const std::string tail = "/" + std::string(installed);
    if (program_directory.size() < tail.size() || !program_directory.ends_with(tail)) continue;
    const std::string prefix = program_directory.substr(0, program_directory.size() - tail.size());
    return (prefix.empty() || prefix == "/usr" ? std::string() : prefix) + "/etc/kvelo/";
  }
  return {};
}

std::string SharedConfigDirectory() { return SharedConfigDirectoryFor(ExecutableDirectory()); }

}  // namespace kvelo
