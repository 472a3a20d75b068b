// The subcommands of kvelo-tool. Each takes the arguments after its name and
// returns the exit code: 0 done, 1 a finding (for checks), 2 bad usage.
#pragma once
#include <string>
#include <vector>

namespace kvelo {

using Arguments = std::vector<std::string>;

int RenderCommand(const Arguments& args);

// Prints "kvelo-tool: <message>" on stderr and returns 2.
int UsageError(const std::string& message);

}  // namespace kvelo
