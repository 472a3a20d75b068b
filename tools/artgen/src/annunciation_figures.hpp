// The two figures of the Annunciation panel, each drawn for it alone:
// Gabriel kneeling in from the left, Mary seated on the right with her
// book. Both in the panel's picture units (80 × 139).
#pragma once
#include <cairo.h>

namespace artgen {

// Wings, halo, rose tunic and green mantle, the right hand raised in
// address and the lily in the left.
void draw_gabriel(cairo_t* cr);
// The blue mantle with its gold border over a red dress, the head bowed,
// the right hand at her breast and the open book on her knee.
void draw_mary(cairo_t* cr);

}  // namespace artgen
