// Mary and John at the foot of the cross as a panel painter drew them,
// not as icons: standing figures, mantles hanging in a few broad folds,
// the gestures of grief.
#pragma once
#include "canvas.hpp"

namespace artgen {

enum class Mourning {
  MaryClasping,  // veiled in blue, the head bowed, hands clasped before the chin
  JohnLookingUp  // red mantle over green, the face raised, the hands wrung at the breast
};

// x: centre line, top: top of the head, h: height to the soles;
// facing +1 right, -1 left (towards the cross).
void draw_panel_mourner(Canvas& c, Mourning who, double x, double top, double h, double facing);

}  // namespace artgen
