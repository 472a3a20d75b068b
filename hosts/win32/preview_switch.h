// The switch by which Windows asks a screen saver for its little preview in
// the Control Panel: "/p NNNN" or "/p:NNNN", the decimal handle of the
// window to draw into. Plain text handling, so it is tested on every system.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvelo {

// The preview window's handle when the command line asks for a preview;
// empty for every other command line (the saver's own switches and the
// settings dialog's), and for a "/p" without a usable handle.
std::optional<uint64_t> PreviewWindowOf(const std::vector<std::string>& arguments);

}  // namespace kvelo
