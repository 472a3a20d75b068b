// Mary and John at the foot of the cross as a panel painter drew them,
// not as icons: bodies bowed and turned to the cross, mantles hanging in
// deep folds from the arms, hands clasped and wrung in grief.
#pragma once
#include <cairo.h>

namespace artgen {

enum class Mourning {
  MaryBowed,     // veiled, the head bowed to the cross, hands clasped at the breast
  JohnLookingUp  // the face raised to the cross, hands wrung at the waist
};

// x: centre line, top: top of the head, h: height to the soles;
// facing +1 right, -1 left.
void draw_panel_mourner(cairo_t* cr, Mourning who, double x, double top, double h, double facing);

}  // namespace artgen
