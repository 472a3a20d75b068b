// The cometary knots of a ring nebula: thousands of small dense clumps on
// the inner edge of its ring, each a bright head facing the central star
// and a dark tail of shadowed gas pointing away from it.
#pragma once

namespace artgen {

struct KnotLight {
  double head = 0;   // the heads' lit cusps
  double tail = 0;   // the faint glow of the tails
  double shade = 0;  // how much of the light behind the heads and tails they hide, 0..1
};

// q is the elliptic radius (1 on the ring's outer edge), angle the position
// angle round the star, radius the ring's mean radius in picture units;
// seen says how many knots there are at each q (0..1).
KnotLight cometary_knots(double q, double angle, double radius, double (*seen)(double q, double angle));

}  // namespace artgen
