// Flesh of the Annunciation's figures modelled per pixel: a form's normal
// lit softly from the upper left, laid in the Sienese way as green earth
// in the shade, flesh over it and lead white on the lights.
#pragma once
#include "colour.hpp"
#include "limb.hpp"

namespace artgen {

// The panel's size in picture units, for the textures of flesh and cloth.
inline constexpr int kPanelW = 80, kPanelH = 139;

// The light on the panel, from the upper left and in front (unit vector
// in picture axes: x right, y down, z towards the viewer).
struct Vec3 {
  double x, y, z;
};
inline constexpr Vec3 kPanelLight{-0.45, -0.36, 0.818};

// Flesh colour for a surface with diffuse light `light` (0 shade .. 1
// full), `rim` how near the form's silhouette it is (0 inside .. 1 at the
// edge, where the green shows through thin flesh) and `rose` the blush.
Rgb tempera_flesh(Rgb skin, double light, double rim, double rose);

// Light of a tapered tube (a finger, the palm) through the joints, at the
// local point (u, v): diffuse light towards `light` (local axes) and how
// near its edge the point lies. Parts later in the list lie on top.
// Returns false where no part is within reach.
bool tube_light(const std::vector<std::vector<Joint>>& parts, double u, double v, Vec3 light, double& shade,
                double& rim);

}  // namespace artgen
