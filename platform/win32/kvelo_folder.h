// The folder "Kvelo" inside a folder that an environment variable names
// (%APPDATA%, %ProgramData%), as the user's and the machine's folders are.
#pragma once
#include <string>

namespace kvelo {

// Ends with its separator; empty when the variable is not set or empty.
std::string KveloFolderIn(const wchar_t* variable);

}  // namespace kvelo
