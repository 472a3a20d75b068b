// The ringed planet: an oblate, softly banded globe and its rings, traced
// per sample in the planet's own frame, so the globe hides the far rings,
// the rings shadow the globe and the globe shadows the rings, all from one sun.
#include <cmath>

#include "noise.hpp"
#include "pictures.hpp"
#include "stars.hpp"

namespace artgen {
namespace {

struct Vec {
  double x, y, z;  // planet frame: x along the rings' long axis, y the pole
};
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec unit(Vec a) {
  double n = std::sqrt(dot(a, a));
  return {a.x / n, a.y / n, a.z / n};
}

constexpr double kFlat = 0.90;        // polar radius / equatorial radius
constexpr double kRingOuter = 2.27;   // A ring's outer edge, in globe radii

// A band of the rings: optical depth and colour between two radii.
struct Band {
  double inner, outer, tau;
  Rgb colour;
};
// C ring, inner and outer B ring, Cassini division, A ring.
const Band kBands[] = {
    {1.24, 1.52, 0.10, {0.60, 0.54, 0.47}}, {1.52, 1.73, 1.30, {0.86, 0.79, 0.66}},
    {1.73, 1.95, 2.60, {0.96, 0.90, 0.76}}, {1.95, 2.03, 0.08, {0.48, 0.44, 0.38}},
    {2.03, 2.27, 0.55, {0.84, 0.79, 0.69}},
};

struct RingPoint {
  double tau = 0;
  Rgb colour;
};

// The rings at radius rho: band edges blend over a short width, and fine
// ringlets ripple the depth (many incommensurate waves, so no pattern repeats).
RingPoint ring_at(double rho) {
  RingPoint p;
  if (rho < kBands[0].inner - 0.01 || rho > kRingOuter + 0.01) return p;
  double weight = 0;
  for (const Band& b : kBands) {
    double w = smoothstep(b.inner - 0.006, b.inner + 0.006, rho) * (1 - smoothstep(b.outer - 0.006, b.outer + 0.006, rho));
    p.tau += w * b.tau;
    p.colour += b.colour * w;
    weight += w;
  }
  if (weight > 0) p.colour = p.colour * (1 / weight);
  double ripple = 1 + 0.22 * std::sin(rho * 173.0) * std::sin(rho * 61.0 + 1.3) + 0.12 * std::sin(rho * 412.0);
  p.tau *= ripple;
  p.colour = p.colour * (0.93 + 0.07 * ripple);
  p.tau *= 1 - 0.85 * std::exp(-std::pow((rho - 2.214) / 0.004, 2));  // the Encke gap
  return p;
}

// Saturn's muted belts: a cream equatorial zone, faint ochre belts either
// side, paler zones, a grey-blue cap towards the pole.
Rgb globe_colour(double lat, double lon) {
  const double deg = lat * 57.2958;
  Rgb cream{0.94, 0.85, 0.64}, butter{0.90, 0.77, 0.53}, ochre{0.82, 0.67, 0.45}, pole{0.68, 0.69, 0.62};
  Rgb c = cream;
  auto belt = [&](double centre, double width, Rgb tint, double k) {
    c = mix(c, tint, k * std::exp(-std::pow((deg - centre) / width, 2)));
  };
  belt(0, 9, Rgb{0.97, 0.90, 0.72}, 0.6);
  belt(17, 5, ochre, 0.55);
  belt(-17, 5, ochre, 0.55);
  belt(28, 4, butter, 0.5);
  belt(-28, 4, butter, 0.5);
  belt(40, 5, ochre, 0.35);
  belt(-40, 5, ochre, 0.35);
  c = mix(c, pole, smoothstep(50, 72, std::fabs(deg)));
  // Faint streaks drawn out along the latitudes by the winds.
  double streak = fbm2(lon * 1.5, deg * 0.9, 3, 7) * 0.5 + fbm2(lon * 4, deg * 2.5, 2, 9) * 0.5;
  return c * (0.97 + 0.05 * streak);
}

struct View {
  double sb, cb;  // the rings' opening towards us
  double cr, sr;  // the rings' long axis on the sky
  Vec sun;
};

// Where the ray from the viewer through sky point (u, v) meets the globe,
// if it does: the nearer hit, as depth towards the viewer.
bool hit_globe(const View& w, double u, double v, double& depth) {
  const double f2 = kFlat * kFlat;
  double a = w.cb * w.cb + w.sb * w.sb / f2;
  double b = 2 * v * w.sb * w.cb * (1 - 1 / f2);
  double c = u * u + v * v * (w.sb * w.sb + w.cb * w.cb / f2) - 1;
  double disc = b * b - 4 * a * c;
  if (disc < 0) return false;
  depth = (-b + std::sqrt(disc)) / (2 * a);
  return true;
}

Vec to_planet(const View& w, double u, double v, double z) {
  return {u, -v * w.cb + z * w.sb, v * w.sb + z * w.cb};
}

// Fraction of sunlight that reaches a point of the globe through the rings.
double ring_shadow(const View& w, Vec p) {
  if (w.sun.y * p.y >= 0) return 1;  // the point lies on the sun's side of the ring plane
  double t = -p.y / w.sun.y;
  RingPoint r = ring_at(std::hypot(p.x + t * w.sun.x, p.z + t * w.sun.z));
  return std::exp(-r.tau / std::fabs(w.sun.y));
}

// Whether the globe stands between a ring point and the sun.
bool globe_shadow(const View& w, Vec q) {
  const double f2 = kFlat * kFlat;
  Vec s = w.sun;
  double a = s.x * s.x + s.z * s.z + s.y * s.y / f2;
  double b = 2 * (q.x * s.x + q.z * s.z);
  double c = q.x * q.x + q.z * q.z - 1;
  return b < 0 && b * b - 4 * a * c > 0;
}

Rgb shade_globe(const View& w, Vec p) {
  const double f2 = kFlat * kFlat;
  Vec n = unit({p.x, p.y / f2, p.z});
  double lat = std::asin(std::clamp(n.y, -1.0, 1.0)), lon = std::atan2(p.x, p.z);
  Rgb col = globe_colour(lat, lon);
  double mu = std::max(0.0, dot(n, Vec{0, w.sb, w.cb}));
  double lam = std::max(0.0, dot(n, w.sun));
  // Limb darkening in a hazy atmosphere, and a soft terminator.
  double lit = std::pow(lam, 0.85) * (0.55 + 0.45 * std::pow(mu, 0.4)) * ring_shadow(w, p);
  // Faint ringshine on the night side.
  double night = 0.025 * mu * (p.y > 0 ? 1.0 : 0.4);
  return col * (1.08 * lit + night);
}

}  // namespace

void draw_ringed_planet(Canvas& c) {
  Rng rng(101);
  const double cx = 100, cy = 65.5, R = 32;
  const double rot = -0.30, tilt = 0.38;
  View w{std::sin(tilt), std::cos(tilt), std::cos(rot), std::sin(rot),
         // The sun nearly behind us, a little to the left, as it always is
         // for Saturn seen from the Earth: the globe's shadow on the far
         // rings shows only as a sliver beside its right limb.
         unit({-0.14, 0.40, 0.90})};

  // No star where the globe or the rings are, nor close round them: one
  // seen through a narrow ring gap reads as a star drawn over the ring.
  star_field(c, rng, 260, 0.9, [&](double x, double y) {
    double dx = (x - cx) / R, dy = (y - cy) / R;
    double u = dx * w.cr + dy * w.sr, v = -dx * w.sr + dy * w.cr;
    double rho = std::hypot(u, v / w.sb), depth;
    return rho < kRingOuter + 0.25 || hit_globe(w, u * 0.92, v * 0.92, depth) ? 0.0 : 1.0;
  });

  c.paint(12, [&](double x, double y) -> Rgba {
    double dx = (x - cx) / R, dy = (y - cy) / R;
    double u = dx * w.cr + dy * w.sr, v = -dx * w.sr + dy * w.cr;
    double globe_depth = -1e9;
    bool on_globe = hit_globe(w, u, v, globe_depth);
    Rgb globe = on_globe ? shade_globe(w, to_planet(w, u, v, globe_depth)) : Rgb{};
    // The ring plane along this ray.
    double ring_depth = v * w.cb / w.sb;
    Vec q = to_planet(w, u, v, ring_depth);
    RingPoint ring = ring_at(std::hypot(q.x, q.z));
    if (ring.tau <= 0 || (on_globe && ring_depth < globe_depth)) return {globe, on_globe ? 1.0 : 0.0};
    double cover = 1 - std::exp(-ring.tau / w.sb);
    // Lit face: brighter where the rings are dense, which scatter more.
    double sunlit = globe_shadow(w, q) ? 0.03 : 1.0;
    Rgb lit = ring.colour * (sunlit * (0.55 + 0.45 * (1 - std::exp(-ring.tau / std::fabs(w.sun.y)))));
    if (on_globe) return {mix(globe, lit, cover), 1};
    return {lit, cover};
  });
  // A breath of haze round the limb.
  const double flat_seen = std::sqrt(kFlat * kFlat * w.cb * w.cb + w.sb * w.sb);
  c.glow([&](double x, double y) -> Rgb {
    double dx = (x - cx) / R, dy = (y - cy) / R;
    double u = dx * w.cr + dy * w.sr, v = (-dx * w.sr + dy * w.cr) / flat_seen;
    double d = std::hypot(u, v) - 1;
    if (d < 0 || std::hypot(u, v * flat_seen / w.sb) < kRingOuter) return {};
    return Rgb{0.22, 0.19, 0.13} * (0.4 * std::exp(-d * 16) * clamp01(-u * 0.6 + 0.5));
  });
  c.feather(4);
}

}  // namespace artgen
