// Questions put to the X server before SDL starts, so that the answers come
// out as one line of our own rather than as SDL's quiet fallback to drawing
// off screen, or as Xlib's error dump when SDL is handed a window that is gone.
#pragma once
#include <string>

namespace kvelo {

enum class XWindowCheck { Exists, NoSuchWindow, NoDisplay };

// Whether the window `id` exists on the display DISPLAY names.
XWindowCheck CheckXWindow(unsigned long id);
// True when DISPLAY is set and its display cannot be opened.
bool XDisplayUnreachable();
// The id of the default visual (as "0x21") when it is one of colour
// indices (a screen of depth 8); "" otherwise. SDL would pick a DirectColor
// visual there, whose colormap only a window manager installs.
std::string XColourIndexVisualId();
// DISPLAY as Xlib reads it, "" when it is not set.
std::string XDisplayText();

}  // namespace kvelo
