// Palmate blades (vine, maple) are the union of pointed lobes round the
// stalk's joint, traced by rays from it; the others (oak, lime, beech,
// birch) are a half-width either side of the midrib. Teeth are cut into
// the edge as a saw whose points lean towards the tip.
#include "leaf_shapes.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "colour.hpp"
#include "noise.hpp"

namespace artgen {
namespace {

struct Lobe {
  double dir, len;  // radians clockwise from straight up; length from the joint
  double width;     // widest half-width, as a fraction of the length
  double tip;       // 0.6 blunt, 1 straight-sided, 1.5 drawn out to a point
  int teeth;        // teeth along each side
  double tooth;     // their depth, as a fraction of the half-width
};

struct Palmate {
  std::vector<Lobe> lobes;
  double base;   // the blade's solid middle, which the sinuses never cut into
  double notch;  // half-angle of the notch where the stalk joins
};

// Half-width of a lobe at s (0 at the joint, 1 at its tip).
double lobe_half(const Lobe& l, double s) {
  if (s <= 0 || s >= 1) return 0;
  const double peak = 0.45 / (0.45 + l.tip);
  const double norm = std::pow(peak, 0.45) * std::pow(1 - peak, l.tip);
  double h = l.width * l.len * std::pow(s, 0.45) * std::pow(1 - s, l.tip) / norm;
  if (s > 0.3) {
    double f = std::fmod((s - 0.3) / 0.7 * l.teeth + 1e-9, 1.0);
    h *= 1 - l.tooth * (1 - f) * smoothstep(0.3, 0.45, s);
  }
  return h;
}

bool in_palmate(const Palmate& p, double x, double y) {
  if (x * x + y * y < p.base * p.base) return true;
  for (const Lobe& l : p.lobes) {
    double dx = std::sin(l.dir), dy = -std::cos(l.dir);
    double u = x * dx + y * dy, v = -x * dy + y * dx;
    if (std::fabs(v) < lobe_half(l, u / l.len)) return true;
  }
  return false;
}

Palmate palmate(LeafKind kind, int variant) {
  const double v = hash01(variant, 3, 91) - 0.5, w = hash01(variant, 5, 92) - 0.5;
  const double u = hash01(variant, 9, 95) - 0.5;
  switch (kind) {
    case LeafKind::kVine:
      // Broad, nearly round, five lobes with coarse teeth, the upper
      // sinuses cut about a third of the way in.
      // Vines differ: some leaves are cut deep, others barely lobed.
      {
        const double deep = hash01(variant, 13, 97), t = 0.20 + 0.12 * hash01(variant, 17, 98);
        return {{{0.0, 1.0, 0.52 + 0.06 * u, 0.85, 4, t},
                 {-1.2 - 0.08 * v, 0.88 + 0.06 * v, 0.50 + 0.06 * w, 0.85, 4, t},
                 {1.2 + 0.06 * w, 0.88 - 0.05 * v, 0.50 - 0.05 * u, 0.85, 4, t},
                 {-2.25, 0.64 + 0.05 * w, 0.48, 0.8, 3, t - 0.02},
                 {2.22, 0.62 - 0.04 * w, 0.48, 0.8, 3, t - 0.02}},
                0.38 + 0.2 * deep,
                0.40};
      }
    case LeafKind::kMaple:
      // Five lobes drawn out to points, each with two or three long
      // teeth, the sinuses between them round.
      return {{{0.0, 1.0, 0.52, 1.3, 2, 0.62},
               {-1.22 - 0.06 * v, 0.92 + 0.05 * v, 0.52, 1.3, 2, 0.62},
               {1.22 + 0.06 * v, 0.90 - 0.05 * v, 0.52, 1.3, 2, 0.62},
               {-2.35, 0.55 + 0.05 * w, 0.48, 1.2, 1, 0.5},
               {2.35, 0.53 - 0.04 * w, 0.48, 1.2, 1, 0.5}},
              0.40 + 0.04 * u,
              0.30};
    default: return {};
  }
}

LeafShape palmate_shape(LeafKind kind, int variant) {
  const Palmate p = palmate(kind, variant);
  LeafShape s;
  const int rays = 720;
  for (int i = 0; i < rays; ++i) {
    const double a = -M_PI + (i + 0.5) * (2 * M_PI / rays), dx = std::sin(a), dy = -std::cos(a);
    double r = 1.3;
    while (r > 0 && !in_palmate(p, r * dx, r * dy)) r -= 0.01;
    double lo = r, hi = r + 0.01;  // inside at lo, outside at hi
    for (int k = 0; k < 8; ++k) {
      double mid = (lo + hi) / 2;
      (in_palmate(p, mid * dx, mid * dy) ? lo : hi) = mid;
    }
    r = lo;
    const double back = M_PI - std::fabs(a);
    if (back < p.notch) r *= 0.15 + 0.85 * smoothstep(0, p.notch, back);
    s.outline.push_back({r * dx, r * dy});
  }
  // Veins: one from the joint to each lobe's tip, bowing a little; from
  // each, side veins curve out to the points of that lobe's teeth, as the
  // palmate veins of a real vine or maple leaf do.
  for (const Lobe& l : p.lobes) {
    const double dx = std::sin(l.dir), dy = -std::cos(l.dir), bow = 0.04 * (hash01(variant, int(l.dir * 10), 96) - 0.5);
    auto at = [&](double t, double across) {  // t along the lobe from the joint, across to its right
      const double off = bow * std::sin(M_PI * std::clamp(t / (0.88 * l.len), 0.0, 1.0)) + across;
      return LeafPt{t * dx - off * dy, t * dy + off * dx};
    };
    LeafLine vein;
    for (int k = 0; k <= 8; ++k) vein.push_back(at(0.88 * l.len * k / 8, 0));
    s.main_veins.push_back(vein);
    for (int k = 1; k < l.teeth; ++k) {
      const double tip = 0.3 + 0.7 * k / l.teeth - 0.012;  // a tooth's point, just before its notch
      const double from = std::max(0.08, tip - 0.28);
      for (double side : {-1.0, 1.0}) {
        const double reach = side * 0.86 * lobe_half(l, tip);
        LeafLine sv;
        for (int j = 0; j <= 5; ++j) {
          const double u = j / 5.0;
          sv.push_back(at((from + (tip - from) * (1 - (1 - u) * (1 - u))) * l.len, reach * u));
        }
        s.side_veins.push_back(sv);
      }
    }
  }
  // Scale the blade to one unit high, its tip at y = -1.
  double y0 = 1e9, y1 = -1e9;
  for (const LeafPt& q : s.outline) y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  const double k = 1 / (y1 - y0);
  auto fit = [&](LeafPt& q) { q = {q.x * k, (q.y - y0) * k - 1}; };
  for (LeafPt& q : s.outline) fit(q);
  for (auto* lines : {&s.main_veins, &s.side_veins})
    for (LeafLine& line : *lines)
      for (LeafPt& q : line) fit(q);
  s.joint = {0, -y0 * k - 1};
  s.stalk = 0.5;  // vine and maple leaves both hang on long stalks
  return s;
}

constexpr double kOakLobes = 3.9;

// Half-width of a blade along its midrib at t (0 at the joint, 1 at the tip) on
// one side (-1 left, 1 right).
double midrib_half(LeafKind kind, double t, double side, int variant) {
  const double v = hash01(variant, 7, 93) - 0.5;
  switch (kind) {
    case LeafKind::kOak: {
      // Widest above the middle, four round lobes a side cut deep, the
      // two sides out of step, and little ears at the base.
      const double lobes = kOakLobes + 0.6 * v, phase = side > 0 ? 0.45 : 0.0;
      double env = 0.46 * std::pow(std::sin(M_PI * std::pow(t, 0.72)), 0.8);
      // Each lobe a round bulge leaning towards the tip.
      double f = std::pow(std::fmod(lobes * t + phase, 1.0), 0.85);
      double h = env * (0.2 + 0.8 * std::sqrt(std::max(0.0, 1 - std::pow(2 * f - 1, 2))));
      return std::max(h, 0.10 * std::sin(M_PI * std::min(1.0, t / 0.12)));
    }
    case LeafKind::kBirch: {
      // Broad near the base, then straight to a drawn-out point; twice
      // toothed, large teeth with small ones between.
      double env = t < 0.3 ? 0.36 * std::pow(std::sin(M_PI / 2 * t / 0.3), 0.6) : 0.36 * std::pow((1 - t) / 0.7, 1.25);
      double f1 = std::fmod(t * 11 + 1e-9, 1.0), f2 = std::fmod(t * 22 + 1e-9, 1.0);
      return env * (1 - (0.10 * (1 - f1) + 0.04 * (1 - f2)) * smoothstep(0.05, 0.2, t));
    }
    case LeafKind::kLime: {
      // A heart: two round ears below the joint, one a little larger,
      // the sides swelling and then drawn in to a short point; fine teeth.
      const double u = (t + 0.16) / 1.16;
      double env = 0.52 * std::pow(std::sin(M_PI * std::pow(u, 0.75)), 0.6) * (1 - 0.3 * smoothstep(0.55, 1, u));
      env += 0.14 * (1 - smoothstep(-0.16, 0.06, t)) * (side > 0 ? 0.8 : 1.0);
      double f = std::fmod(u * 26 + 1e-9, 1.0);
      return env * (side > 0 ? 0.93 : 1.0) * (1 - 0.05 * (1 - f));
    }
    default: {  // beech: a clean oval, a small wave where each vein ends
      double env = (0.30 + 0.02 * v) * std::pow(std::sin(M_PI * std::pow(t, 0.85)), 0.8);
      return env * (1 - 0.05 * std::fabs(std::sin(M_PI * 8 * t)));
    }
  }
}

LeafShape midrib_shape(LeafKind kind, int variant) {
  LeafShape s;
  const int steps = 160;
  // The lime's ears reach below the joint, the notch between them runs
  // up to it.
  const double start = kind == LeafKind::kLime ? -0.16 : 0.0;
  if (start < 0) s.outline.push_back({0, 0});
  for (int i = 0; i <= steps; ++i) {
    double t = start + (1 - start) * i / steps;
    s.outline.push_back({-midrib_half(kind, t, -1, variant), -t});
  }
  for (int i = steps - 1; i >= (start < 0 ? 0 : 1); --i) {
    double t = start + (1 - start) * i / steps;
    s.outline.push_back({midrib_half(kind, t, 1, variant), -t});
  }
  s.main_veins.push_back({{0, 0}, {0, -0.5}, {0, -0.97}});
  const int n = kind == LeafKind::kBeech ? 8 : kind == LeafKind::kBirch ? 7 : 5;
  if (kind == LeafKind::kLime)  // the lime's lowest veins spread from the joint into the ears
    for (double side : {-1.0, 1.0}) s.side_veins.push_back({{0, 0}, {side * 0.2, 0.0}, {side * 0.36, -0.02}});
  const double rise = kind == LeafKind::kOak ? 0.06 : kind == LeafKind::kBirch ? 0.16 : 0.19;
  for (int k = 0; k < n; ++k)
    for (double side : {-1.0, 1.0}) {
      double t = (k + 0.5) / (n + 0.6) + (side > 0 ? 0.02 : 0);
      if (kind == LeafKind::kOak)
        t = (k + 0.5 - (side > 0 ? 0.45 : 0.0)) / (kOakLobes + 0.6 * (hash01(variant, 7, 93) - 0.5));
      if (t < 0.08 || t > 0.9) continue;
      // Each leaves the midrib at a slant and bends towards the tip as it
      // nears the edge, ending where the blade is widest at that height.
      double te = std::min(0.97, t + rise), w = side * 0.88 * midrib_half(kind, te, side, variant);
      LeafLine sv;
      for (int j = 0; j <= 5; ++j) {
        const double u = j / 5.0;
        sv.push_back({w * u, -t - (te - t) * (0.6 * u + 0.4 * u * u)});
      }
      s.side_veins.push_back(sv);
    }
  s.joint = {0, 0};
  s.stalk = kind == LeafKind::kOak ? 0.08 : kind == LeafKind::kBeech ? 0.14 : kind == LeafKind::kLime ? 0.34 : 0.26;
  return s;
}

}  // namespace

const LeafShape& leaf_shape(LeafKind kind, int variant) {
  static std::map<std::pair<int, int>, LeafShape> made;
  auto key = std::make_pair(int(kind), variant);
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  const bool palm = kind == LeafKind::kVine || kind == LeafKind::kMaple;
  return made.emplace(key, palm ? palmate_shape(kind, variant) : midrib_shape(kind, variant)).first->second;
}

}  // namespace artgen
