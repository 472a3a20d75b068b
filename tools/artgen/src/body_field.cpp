// The height of each mass is that of a round limb seen from the front
// (a half circle across it); masses join by a smooth maximum, so a
// shoulder swells into the arm with no seam, and the silhouette is the
// same union by a smooth minimum of distances, which also gives the
// contour its width.
#include "body_field.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

double smax(double a, double b, double k) {
  const double h = std::max(k - std::fabs(a - b), 0.0) / k;
  return std::max(a, b) + h * h * k * 0.25;
}

double smin(double a, double b, double k) { return -smax(-a, -b, k); }

struct Sample {
  double z = -1e9, sd = 1e9, cavity = 0;
  double top_z = -1e9, r = 1;  // the radius of the mass nearest the eye here
};

// Nearest point on a to b: its parameter t and distance.
void nearest(double px, double py, double ax, double ay, double bx, double by, double& t, double& d) {
  const double vx = bx - ax, vy = by - ay, l2 = vx * vx + vy * vy;
  t = l2 > 1e-12 ? std::clamp(((px - ax) * vx + (py - ay) * vy) / l2, 0.0, 1.0) : 0.0;
  d = std::hypot(px - ax - t * vx, py - ay - t * vy);
}

Sample field(const BodyField& b, double x, double y) {
  Sample s;
  for (const Mass& m : b.masses) {
    double t, d;
    nearest(x, y, m.ax, m.ay, m.bx, m.by, t, d);
    const double r = m.ra + (m.rb - m.ra) * t;
    const double z = d < r ? m.depth * std::sqrt(r * r - d * d) + m.lift * (1 - d * d / (r * r)) : r - d;
    if (z > s.top_z) s.top_z = z, s.r = r;
    s.z = smax(s.z, z, b.blend);
    s.sd = smin(s.sd, d - r, b.blend * 0.5);
  }
  for (const Relief& r : b.reliefs) {
    double t, d;
    nearest(x, y, r.ax, r.ay, r.bx, r.by, t, d);
    if (d >= r.r) continue;
    const double q = 1 - d * d / (r.r * r.r), bump = r.amp * q * q;
    s.z += bump;
    if (bump < 0) s.cavity -= bump;
  }
  return s;
}

}  // namespace

Rgb flesh_ramp(const FleshTones& t, double v) {
  const Rgb stops[5] = {t.deep, t.shade, t.mid, t.light, t.high};
  v = clamp01(v) * 4;
  const int i = std::min(3, int(v));
  return mix(stops[i], stops[i + 1], v - i);
}

Rgb body_tone(const BodyField& b, const FleshTones& t, double x, double y) {
  const double ln = std::sqrt(t.lx * t.lx + t.ly * t.ly + t.lz * t.lz);
  const double lx = t.lx / ln, ly = t.ly / ln, lz = t.lz / ln;
  const double e = 0.12;
  const Sample s = field(b, x, y);
  const double gx = (field(b, x + e, y).z - field(b, x - e, y).z) / (2 * e);
  const double gy = (field(b, x, y + e).z - field(b, x, y - e).z) / (2 * e);
  const double nl = std::sqrt(gx * gx + gy * gy + 1);
  const double ndl = (-gx * lx - gy * ly + lz) / nl;
  double v = clamp01((ndl + t.wrap) / (1 + t.wrap));
  v = clamp01(v - t.cavity * s.cavity);
  if (t.steps > 0) {
    // Tempera laid in a few flat layers, each seam softened a little.
    const double k = v * t.steps, f = k - std::floor(k);
    v = (std::floor(k) + smoothstep(0.3, 0.7, f)) / t.steps;
  }
  return flesh_ramp(t, v);
}

Rgba body_sample(const BodyField& b, const FleshTones& t, double x, double y) {
  const Sample s = field(b, x, y);
  if (s.sd >= 0) return {};
  Rgb col = body_tone(b, t, x, y);
  // A finger is bounded by a finer line than a thigh, or it would be
  // all line.
  const double cw = std::min(t.contour_width, 0.3 * s.r);
  const double edge = 1 - smoothstep(cw * 0.4, cw, -s.sd);
  return {mix(col, t.contour, edge * t.contour_alpha), 1};
}

void FigureForm::relief_line(std::initializer_list<FormPoint> pts, double r, double amp) {
  const FormPoint* prev = nullptr;
  for (const FormPoint& p : pts) {
    if (prev) relief(prev->x, prev->y, p.x, p.y, r, amp);
    prev = &p;
  }
}

}  // namespace artgen
