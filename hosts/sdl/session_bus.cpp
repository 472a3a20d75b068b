#include "hosts/sdl/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace kvelo {

void KeepSessionBusFromAutolaunching() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status {};
    if (stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
      setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
      return;
    }
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace kvelo
