// The XDG base directory rule: $XDG_CONFIG_HOME when it is an absolute
// path, otherwise ~/.config; the home from $HOME, or from the password
// database when the environment has none.
#include "platform/user_config_directory.h"

#include <cstdlib>

#include "platform/home_directory.h"

namespace kvelo {
namespace {

std::string WithSeparator(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

std::string UserConfigDirectory() {
  // A relative XDG_CONFIG_HOME is to be ignored.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    return WithSeparator(config) + "kvelo/";
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  return WithSeparator(home) + ".config/kvelo/";
}

}  // namespace kvelo
