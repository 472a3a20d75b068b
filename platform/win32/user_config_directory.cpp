// The user's roaming application data, as %APPDATA% names it, with a
// folder "Kvelo" in it.
#include "platform/user_config_directory.h"

#include "platform/win32/kvelo_folder.h"

namespace kvelo {

std::string UserConfigDirectory() { return KveloFolderIn(L"APPDATA"); }

}  // namespace kvelo
