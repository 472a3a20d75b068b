// Cloth painted per pixel in the icon manner: the garment's round lit
// from the upper left, each fold a ridge with its dark crease, the light
// laid in stepped layers and, on Christ's robes, touched with fine gold.
#pragma once
#include <cairo.h>

#include <optional>
#include <vector>

#include "canvas.hpp"
#include "drapery.hpp"

namespace artgen {

struct ClothFold {
  Curve curve;
  double width;  // half-width of the ridge, picture units
};

struct IconCloth {
  Rgb dark, base, light;              // the shade, the ground colour, the last light
  int gold_lines = 0;                 // chrysography: strokes in each fan on a lit ridge
  double round_x = 0, round_hw = 20;  // the body's middle and half-width, for its round
  std::vector<ClothFold> folds;
  // For a sleeve: the arm's axis and half-width; the round is then across
  // the arm instead of across the body.
  std::optional<ClothFold> tube;
};

// Fills the current path (in picture units) with the cloth, keeping the
// path for an outline.
void fill_icon_cloth(Canvas& c, const IconCloth& cloth);

struct Joint {
  double x, y;
};
// A sleeve from the shoulder by the elbow to the wrist, `width` across at
// the shoulder and narrowing to the wrist, its folds falling along the
// upper arm and gathering across the forearm; `cloth` gives its colours.
void icon_sleeve(Canvas& c, Joint shoulder, Joint elbow, Joint wrist, double width, IconCloth cloth);

}  // namespace artgen
