// kvelo-tool's usage texts, one entry per command: the program's --help is
// all of them, `kvelo-tool COMMAND --help` the command's own.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kvelo {

// The whole usage text: every command, the options and the exit codes.
std::string ToolUsage();
// The usage of one command, or nothing for a name that is none.
std::optional<std::string> CommandUsage(std::string_view command);

}  // namespace kvelo
