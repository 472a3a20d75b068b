// Cloth of the Annunciation's figures modelled per pixel: the light falls
// across the figure from the left, and each fold is a groove in the cloth
// whose walls take the light or turn from it, laid as the painters laid
// a colour: deepened in the shade, lightened with white on the lights.
#pragma once
#include <vector>

#include "colour.hpp"
#include "drapery.hpp"
#include "limb.hpp"

namespace artgen {

// Colour of the cloth at (x, y): lit towards x_lit, shaded towards
// x_dark, with grooves along the folds, narrow at their start and
// widening to their end.
Rgb folded_cloth(Rgb cloth, double x_lit, double x_dark, const std::vector<Curve>& folds, double x, double y);
// The same cloth lying over limbs (tapered tubes in picture units): the
// rounded forms under it take the light and turn from it, so a thigh or
// a knee shows through the folds.
Rgb draped_cloth(Rgb cloth, double x_lit, double x_dark, const std::vector<Curve>& folds,
                 const std::vector<std::vector<Joint>>& forms, double x, double y);

}  // namespace artgen
