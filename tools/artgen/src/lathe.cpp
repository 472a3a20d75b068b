// A point at height y and depth z shows at screen y + tilt * z, so a ray
// through a pixel is marched from the front to the back until it enters
// the solid, then the entry is refined by bisection.
#include "lathe.hpp"

#include <cmath>

namespace artgen {

bool lathe_hit(const Lathe& solid, double sx, double sy, LatheHit& hit) {
  const double x = sx - solid.axis_x, step = 0.04;
  const double rmax = solid.reach;
  if (std::fabs(x) >= rmax) return false;
  auto inside = [&](double z) {
    double y = sy - solid.tilt * z;
    if (y < solid.y0 || y > solid.y1) return false;
    double r = solid.radius(y);
    return x * x + z * z <= r * r;
  };
  double zf = rmax + step;
  for (double z = rmax; z >= -rmax; z -= step) {
    if (!inside(z)) {
      zf = z;
      continue;
    }
    double a = zf, b = z;  // a outside, b inside
    for (int i = 0; i < 12; ++i) {
      double m = 0.5 * (a + b);
      (inside(m) ? b : a) = m;
    }
    double y = sy - solid.tilt * b, r = solid.radius(y), rho = std::hypot(x, b);
    hit.x = x, hit.y = y, hit.z = b;
    hit.face = r - rho > 0.03;
    if (hit.face) {
      hit.nx = 0, hit.ny = -1, hit.nz = 0;
    } else {
      const double e = 0.02;
      double slope = (solid.radius(y + e) - solid.radius(y - e)) / (2 * e);
      double nx = x / std::max(rho, 1e-9), nz = b / std::max(rho, 1e-9), ny = -slope;
      double len = std::sqrt(nx * nx + ny * ny + nz * nz);
      hit.nx = nx / len, hit.ny = ny / len, hit.nz = nz / len;
    }
    return true;
  }
  return false;
}

}  // namespace artgen
