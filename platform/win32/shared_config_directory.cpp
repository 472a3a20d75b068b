// The machine's application data for all users, as %ProgramData% names it,
// with a folder "Kvelo" in it.
#include "platform/shared_config_directory.h"

#include "platform/win32/kvelo_folder.h"

namespace kvelo {

std::string SharedConfigDirectory() { return KveloFolderIn(L"ProgramData"); }

}  // namespace kvelo
