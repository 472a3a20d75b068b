// `kvelo --help` (or -h) and `kvelo --version` on Linux desktops, answered
// before anything else is looked at; every other command line keeps its
// meaning (the six forms of "/s" run the saver, the rest the dialog).
#pragma once
#include <optional>

namespace kvelo {

// When `first_argument` is "--help", "-h" or "--version", prints the answer
// on stdout and returns the exit code (0, or 1 with one line on stderr when
// stdout cannot be written); otherwise returns nothing and prints nothing.
std::optional<int> AnswerHelpOrVersion(const char* first_argument);

}  // namespace kvelo
