// The XDG base directory rule: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise ~/.config; the home from $HOME, or from the password
// database when the environment has none.
#include "platform/user_config_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kvelo {
namespace {

std::string Home() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
    return entry->pw_dir;
  return {};
}

std::string WithSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::string UserConfigDirectory() {
  // A relative XDG_CONFIG_HOME is to be ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return WithSeparator(config) + "kvelo/";
  const std::string home = Home();
  if (home.empty()) return {};
  return WithSeparator(home) + ".config/kvelo/";
}

}  // namespace kvelo
