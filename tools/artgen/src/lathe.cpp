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
  auto radius_at = [&](double y, double px, double pz) {
    double r = solid.radius(y);
    return solid.lobes ? r * solid.lobes(y, std::atan2(pz, px)) : r;
  };
  auto inside = [&](double z) {
    double y = sy - solid.tilt * z;
    if (y < solid.y0 || y > solid.y1) return false;
    double r = radius_at(y, x, z);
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
    double y = sy - solid.tilt * b, r = radius_at(y, x, b), rho = std::hypot(x, b);
    hit.x = x, hit.y = y, hit.z = b;
    hit.face = r - rho > 0.03;
    if (hit.face) {
      hit.nx = 0, hit.ny = -1, hit.nz = 0;
    } else {
      // The normal is the gradient of (distance from the axis - radius).
      const double e = 0.02;
      auto f = [&](double px, double py, double pz) { return std::hypot(px, pz) - radius_at(py, px, pz); };
      double nx = (f(x + e, y, b) - f(x - e, y, b)) / (2 * e), ny = (f(x, y + e, b) - f(x, y - e, b)) / (2 * e),
             nz = (f(x, y, b + e) - f(x, y, b - e)) / (2 * e);
      double len = std::max(std::sqrt(nx * nx + ny * ny + nz * nz), 1e-9);
      hit.nx = nx / len, hit.ny = ny / len, hit.nz = nz / len;
    }
    return true;
  }
  return false;
}

}  // namespace artgen
