// Small heads as a panel painter of the late Middle Ages set them in a
// crucifixion: a turned oval modelled in warm light and cool shade, the
// features in fine dark strokes, with veil, long hair or crown of thorns.
#pragma once
#include <cairo.h>

#include "colour.hpp"

namespace artgen {

enum class PanelHeadKind {
  VeiledWoman,  // blue mantle over a white kerchief, the hair hidden
  YoungMan,     // beardless, long auburn hair to the neck
  DeadChrist,   // bearded, hair falling forward, eyes shut, crown of thorns
};
enum class PanelGaze { Down, Up, Shut };

struct PanelHead {
  PanelHeadKind kind;
  double cx, cy;      // centre of the face
  double size;        // hairline to chin
  double facing;      // -1 .. 1: turned to the left (-) or right (+)
  double tilt;        // radians, clockwise
  PanelGaze gaze;
  Rgb veil{0.12, 0.22, 0.58};
  Rgb hair{0.42, 0.22, 0.09};
};

// Hair or veil that falls behind the neck and shoulders: before the body.
void panel_head_back(cairo_t* cr, const PanelHead& h);
// Face, features, the front of the hair or veil, the crown: after it.
void panel_head_front(cairo_t* cr, const PanelHead& h);

}  // namespace artgen
