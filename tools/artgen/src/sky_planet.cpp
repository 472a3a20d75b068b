// Saturn: its oblate globe and rings, banded and ringed as the maps of it
// show them (saturn_profiles), traced per sample in the planet's own frame,
// so the globe hides the far rings, the rings shadow the globe and the
// globe shadows the rings, all from one sun.
#include <cmath>

#include "noise.hpp"
#include "pictures.hpp"
#include "saturn_profiles.hpp"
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

constexpr double kFlat = 0.902;      // polar radius / equatorial radius
constexpr double kRadiusKm = 60268;  // the equatorial radius the ring table is measured in
constexpr double kRingOuter = 2.33;  // the table's last radius (the F ring), in globe radii

struct RingPoint {
  double tau = 0;  // normal optical depth
  Rgb colour;
};

// The rings at rho globe radii, from the table: the faint C ring, the
// dense B ring, the Cassini division, the A ring and its Encke gap. The
// sunlit face is brighter where the rings are denser (the B ring nearly
// as bright as the globe, the A ring greyer, the C ring dusky), and the
// thin rings' faint violet cast is halved towards grey.
RingPoint ring_at(double rho) {
  RingSample s = saturn_ring(rho * kRadiusKm);
  if (s.opacity <= 0) return {};
  const double grey = (s.colour.r + s.colour.g + s.colour.b) / 3;
  const Rgb tint = mix(s.colour, Rgb{grey, grey, grey}, 0.5 * (1 - s.opacity));
  return {-std::log(1 - std::min(s.opacity, 0.995)), tint * (1.9 * (0.22 + 0.78 * s.opacity * s.opacity))};
}

// The globe's bands from the table, their contrast about the mean lifted
// a little as in a processed photograph, with faint streaks drawn out
// along the latitudes by the winds.
Rgb globe_colour(double lat, double lon) {
  const double deg = lat * 57.2958;
  const Rgb mean{0.87, 0.79, 0.64};  // about the table's mean
  Rgb c = mean + (saturn_band(deg) - mean) * 1.35;
  double streak = fbm2(lon * 1.5, deg * 0.9, 3, 7) * 0.5 + fbm2(lon * 4, deg * 2.5, 2, 9) * 0.5;
  return c * (0.98 + 0.04 * streak);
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

Vec to_planet(const View& w, double u, double v, double z) { return {u, -v * w.cb + z * w.sb, v * w.sb + z * w.cb}; }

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
  // The rings open 17 degrees: the near rings cross the globe's face and
  // its southern limb shows below them, as in most photographs.
  const double rot = -0.30, tilt = 0.30;
  View w{std::sin(tilt), std::cos(tilt), std::cos(rot), std::sin(rot),
         // The sun nearly behind us, a little to the left and a little
         // lower over the rings than we are, as it is for Saturn seen from
         // the Earth: the rings' shadow lies on the globe just above the
         // near rings, the globe's on the far rings only as a sliver
         // beside its right limb.
         unit({-0.08, 0.22, 0.97})};

  // No star where the globe or the rings are, nor close round them: one
  // seen through a narrow ring gap reads as a star drawn over the ring.
  star_field(c, rng, 200, 0.6, [&](double x, double y) {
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
    Rgb lit = ring.colour * (globe_shadow(w, q) ? 0.03 : 1.0);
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
