// Stained glass: pot-metal panes whose colour varies from piece to piece
// and within each piece, cut in quarries or in irregular shapes.
#pragma once
#include "colour.hpp"

namespace artgen {

// Pot-metal colours shared by the windows.
namespace pot_metal {
inline constexpr Rgb kWhite{0.97, 0.98, 0.90};  // old white glass: faintly green
inline constexpr Rgb kRuby{0.78, 0.06, 0.09};
inline constexpr Rgb kYellow{0.96, 0.74, 0.20};
}  // namespace pot_metal

// Colour of a pane at (x, y); piece identifies the pane, so neighbouring
// pieces of the same colour still differ in tint and density.
Rgb glass_at(Rgb base, double x, double y, int piece, unsigned seed);
// Diamond quarry index and distance to the nearest lead line, for a grid
// of lozenges of the given size.
int quarry(double x, double y, double size, double& lead_dist);

// A piece of an irregular mosaic ground (cells of a jittered grid about
// size across) and the lead round it: distance to the nearest edge and
// that came's width, which differs from joint to joint.
struct Piece {
  int id;
  double edge;  // distance to the nearest lead's centre line
  double lead;  // that lead's width
};
Piece glass_piece(double x, double y, double size, unsigned seed);

class Canvas;
// Light through bright glass spreads a little over the leads beside it,
// as it does to the eye and the camera: a soft halo of the bright panes
// (radius in picture units) added over the picture.
void irradiate(Canvas& c, double radius, double strength);

}  // namespace artgen
