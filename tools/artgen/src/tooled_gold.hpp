// Gold tooled as the Sienese gilders did it: haloes with incised rays and
// a ring of punched dots inside the rim, and punched lines along a border.
#pragma once
#include <cairo.h>

namespace artgen {

void tooled_halo(cairo_t* cr, double cx, double cy, double r);
// Punched dots along the current path's outline at the given spacing
// (picture units); the path is consumed.
void punch_along(cairo_t* cr, double spacing, double dot);

}  // namespace artgen
