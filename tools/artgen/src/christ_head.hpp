// The head of Christ as the icon painters build it up: olive sankir,
// ochre laid over it in layers towards the light, fine white lights, long
// nose, almond eyes, drooping moustache, beard, parted hair and a lock on
// the shoulder. Each icon passes its painter's hand as a ChristHead.
#pragma once
#include <cairo.h>

#include "canvas.hpp"
#include "ornament.hpp"

namespace artgen {

enum class Eyes { Open, Lowered, Closed };
enum class BeardCut { Forked, Rounded };
enum class FleshLights {
  Hatched,  // stepped ochre and many fine parallel white strokes
  Melted,   // soft ochre glazes melting into one another, few lights
};
enum class Shoulder { Left, Right };  // as the viewer sees it

struct ChristHead {
  double cx = 0, cy = 0;         // centre of the face
  double size = 15;              // face height, hairline to chin, in picture units
  double turn = 0;               // -1 .. 1: features shift left (-) or right (+)
  double width = 0.66;           // face width, share of its height
  Rgb sankir{0.36, 0.31, 0.16};  // the olive underpaint, left in the shadows
  Rgb ochre{0.78, 0.56, 0.33};   // the flesh
  Rgb light{0.95, 0.82, 0.60};   // the last and smallest ochre layer
  Rgb line{0.20, 0.09, 0.04};    // contours, lids, brows
  Rgb hair{0.22, 0.12, 0.06};
  Rgb hair_light{0.55, 0.36, 0.18};  // strands laid over the hair
  BeardCut beard = BeardCut::Forked;
  double beard_length = 0.22;  // below the chin, in face heights
  FleshLights lights = FleshLights::Hatched;
  Eyes eyes = Eyes::Open;
  double gaze = 0;                  // -1 .. 1: pupils towards left or right
  double brow_lift = 0;             // the viewer's left brow raised, in face heights
  Shoulder lock = Shoulder::Right;  // the lock of hair falling in front
  bool front_lock = true;           // false: all the hair falls behind the shoulders
  double neck = 1.0;                // bottom of the neck below the face's centre, in face heights
};

// The features' middle line moves towards the turn; the far side of the
// face is foreshortened. In the head's frame (face height 1).
inline double mid(const ChristHead& h) { return 0.09 * h.turn; }
inline double far_scale(const ChristHead& h, int side) {
  return h.turn * side > 0 ? 1 - 0.35 * (h.turn < 0 ? -h.turn : h.turn) : 1;
}
inline double eye_x(const ChristHead& h, int side) { return mid(h) + side * 0.165 * far_scale(h, side); }
inline constexpr double kEyeY = -0.05;

// Hair behind the shoulders and the neck: before the body.
void christ_head_back(Canvas& c, const ChristHead& h);
// Face, features, beard, hair and the lock on the shoulder: after the body.
void christ_head_front(Canvas& c, const ChristHead& h);

}  // namespace artgen
