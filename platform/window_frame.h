// The frame the class library's windows draw around their client area: a
// form's Width and Height are its outer size, and a host that draws no frame
// of its own (or lets a window manager draw one) needs the client size.
#pragma once
#include "platform/form.h"
#include "platform/graphics_types.h"

namespace kvelo {

// Width and height the frame of this border style takes from the outer size.
TSize FrameExtent(TBorderStyle style);
// The client area of a form of its outer size; the attached surface's size
// when the form has no outer size yet.
TSize ClientSizeFor(const TForm& form);
// The outer size that gives a client area of `client`.
TSize OuterSizeFor(TBorderStyle style, TSize client);

}  // namespace kvelo
