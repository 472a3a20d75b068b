// Mosaic: a painted design reset in stones as a floor mosaicist lays it.
// Round each figure the stones run in courses that follow its outline
// (opus vermiculatum); the ground is laid in level rows (opus tessellatum).
#pragma once
#include <vector>

#include "canvas.hpp"

namespace artgen {

struct MosaicPt {
  double x, y;
};

// A figure the courses follow: its closed outline, in picture units, and
// its eyes, each set as one round dark stone in a ring of pale ones.
struct MosaicFigure {
  std::vector<MosaicPt> outline;
  std::vector<MosaicPt> eyes;
  double eye_size = 0.8;
};

struct MosaicLook {
  double stone = 1.15;        // a figure's stone, picture units
  double ground_stone = 1.5;  // the ground's larger stones
  double halo_rows = 2;       // rows of the ground that still follow a figure
  Rgb grout{0.42, 0.38, 0.33};
  unsigned seed = 1;
  // Edges of the frame's rows, in from the picture's edge: the frame is
  // laid in straight rows along the sides; none if empty.
  std::vector<double> frame_rows{};
};

// Sets the design in stones on c: each stone takes the design's colour
// at its middle, evened and varied in tone; grout shows between stones;
// exact black stays black. The design is painted once at a fine scale
// so that every scale of c is laid from the same picture.
void lay_mosaic(Canvas& c, Canvas& design, const std::vector<MosaicFigure>& figures, const MosaicLook& look);
// Sets the figures' eyes over the laid stones.
void set_eyes(Canvas& c, const std::vector<MosaicFigure>& figures, const MosaicLook& look);

}  // namespace artgen
