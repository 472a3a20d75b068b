// `kvelo --help` and `kvelo --version` on Linux desktops. Only these two
// first arguments are taken from the saver: every other command line keeps
// its meaning (the six forms of "/s" run the saver, the rest the dialog).
#pragma once
#include <optional>

namespace kvelo {

// When `first_argument` is "--help" or "--version", prints the answer on
// stdout and returns the exit code (0, or 1 when stdout cannot be written);
// otherwise returns nothing and prints nothing.
std::optional<int> AnswerHelpOrVersion(const char* first_argument);

}  // namespace kvelo
