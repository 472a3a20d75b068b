#include "platform/home_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kvelo {

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
    return entry->pw_dir;
  return {};
}

}  // namespace kvelo
