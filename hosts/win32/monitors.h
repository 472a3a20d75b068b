// The desktop's monitors as Windows reports them, for the saver: the block
// is laid out on the primary monitor alone, at its own DPI, and every other
// monitor is covered in black. The primary's top-left is the origin of the
// virtual screen, so its window's client coordinates are screen ones.
#pragma once
#include <vector>

#include <windows.h>

namespace kvelo {

// Each monitor's rectangle in virtual-screen pixels, the primary first;
// never empty (without an answer, the primary screen's size).
std::vector<RECT> DesktopMonitors();

}  // namespace kvelo
