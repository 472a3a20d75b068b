// The machine's configuration folder is fixed when the program is built
// (/etc/kvelo unless the build says otherwise), as sysconfdir is for any
// program: nothing at run time can point the saver elsewhere.
#include "platform/shared_config_directory.h"

#ifndef KVELO_SHARED_DIRECTORY
#define KVELO_SHARED_DIRECTORY "/etc/kvelo"
#endif

namespace kvelo {

std::string SharedConfigDirectory() {
  std::string path = KVELO_SHARED_DIRECTORY;
  if (path.empty()) return {};
  if (path.back() != '/') path += '/';
  return path;
}

}  // namespace kvelo
