// A figure's courses are bands of equal distance from its outline, cut
// into stones along the outline's length; the ground's rows are level.
// Cuts and widths are jittered by hash, so no two stones are alike.
#include "mosaic.hpp"

#include <algorithm>
#include <cmath>

#include "noise.hpp"

namespace artgen {
namespace {

// A figure's outline prepared for distance queries.
struct Shape {
  std::vector<MosaicPt> p;
  std::vector<double> s;  // arc length at each point
  double length = 0, orient = 1;
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

Shape prepare(const MosaicFigure& f) {
  Shape sh;
  sh.p = f.outline;
  double area = 0;
  for (size_t i = 0; i < sh.p.size(); ++i) {
    const MosaicPt &a = sh.p[i], &b = sh.p[(i + 1) % sh.p.size()];
    sh.s.push_back(sh.length);
    sh.length += std::hypot(b.x - a.x, b.y - a.y);
    area += a.x * b.y - b.x * a.y;
    sh.x0 = std::min(sh.x0, a.x), sh.x1 = std::max(sh.x1, a.x);
    sh.y0 = std::min(sh.y0, a.y), sh.y1 = std::max(sh.y1, a.y);
  }
  sh.orient = area > 0 ? 1 : -1;
  return sh;
}

struct Near {
  double sd;  // signed distance, negative inside
  double s;   // arc length of the nearest point of the outline
};

Near nearest(const Shape& sh, double x, double y) {
  double best = 1e18, at = 0;
  bool inside = false;
  const size_t n = sh.p.size();
  for (size_t i = 0; i < n; ++i) {
    const MosaicPt &a = sh.p[i], &b = sh.p[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    const double ex = a.x + t * dx - x, ey = a.y + t * dy - y, d2 = ex * ex + ey * ey;
    if (d2 < best) best = d2, at = sh.s[i] + t * std::sqrt(len2);
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * dx) inside = !inside;
  }
  return {inside ? -std::sqrt(best) : std::sqrt(best), at};
}

// The point at arc length s, moved sd along the outward normal.
MosaicPt along(const Shape& sh, double s, double sd) {
  s = std::fmod(std::fmod(s, sh.length) + sh.length, sh.length);
  const size_t i = size_t(std::upper_bound(sh.s.begin(), sh.s.end(), s) - sh.s.begin()) - 1;
  const MosaicPt &a = sh.p[i], &b = sh.p[(i + 1) % sh.p.size()];
  const double len = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y)), t = (s - sh.s[i]) / len;
  const double tx = (b.x - a.x) / len, ty = (b.y - a.y) / len;
  return {a.x + t * (b.x - a.x) + sh.orient * ty * sd, a.y + t * (b.y - a.y) - sh.orient * tx * sd};
}

}  // namespace

void lay_mosaic(Canvas& c, Canvas& design, const std::vector<MosaicFigure>& figures, const MosaicLook& look) {
  const std::vector<Rgb8> before = design.pixels();
  const int dw = design.device_width(), dh = design.device_height(), ds = design.scale(), s = c.scale();
  std::vector<Shape> shapes;
  for (const MosaicFigure& f : figures) shapes.push_back(prepare(f));
  const double reach = look.halo_rows * look.stone;
  const double grout = 0.085;  // half width, picture units
  auto sample = [&](MosaicPt q) {
    int px = std::clamp(int(q.x * ds), 0, dw - 1), py = std::clamp(int(q.y * ds), 0, dh - 1);
    Rgb8 p = before[size_t(py) * dw + px];
    return Rgb{p.r / 255.0, p.g / 255.0, p.b / 255.0};
  };
  // Each device pixel is the mean of n x n points, so every scale shows
  // the same stones and grout on average.
  const int n = std::max(2, 8 / s);
  const double p = 1.0 / (s * n);
  auto covered = [&](double t) {  // share of a point's footprint within grout of an edge t away
    return std::max(0.0, std::min(t + p / 2, grout) - std::max(t - p / 2, -grout)) / p;
  };
  const uint32_t seed = look.seed;
  const double W = c.width(), H = c.height();
  auto stone_at = [&](double x, double y) -> Rgb {
    const Rgb here = sample({x, y});
    if (here.r + here.g + here.b < 0.02) return {};
    int which = -1;
    Near near{1e9, 0};
    for (size_t i = 0; i < shapes.size(); ++i) {
      const Shape& sh = shapes[i];
      if (x < sh.x0 - reach || x > sh.x1 + reach || y < sh.y0 - reach || y > sh.y1 + reach) continue;
      Near n = nearest(sh, x, y);
      if (n.sd < near.sd) near = n, which = int(i);
    }
    MosaicPt centre;
    double edge_a, edge_b;  // distances to the stone's edges across and along its row
    int id0, id1;
    // How far in from the picture's nearest edge, and along that edge.
    const double from_side = std::min(x, W - x), from_end = std::min(y, H - y);
    const double depth = std::min(from_side, from_end), run = from_end < from_side ? x : y;
    const std::vector<double>& fr = look.frame_rows;
    if (fr.size() > 1 && depth < fr.back()) {
      // The frame: straight rows along the picture's edges.
      size_t r = 0;
      while (r + 2 < fr.size() && depth >= fr[r + 1]) ++r;
      const double g = look.ground_stone, r0 = fr[r], r1 = fr[r + 1];
      const int side = from_end < from_side ? (y < H / 2 ? 0 : 1) : (x < W / 2 ? 2 : 3);
      const double w = run / g + 0.5 * (r & 1);
      auto col_edge = [&](int k) { return k + 0.5 * (hash01(k, int(r) * 4 + side, seed + 7) - 0.5); };
      int col = int(std::floor(w));
      while (col_edge(col) > w) --col;
      while (col_edge(col + 1) <= w) ++col;
      const double c0 = col_edge(col), c1 = col_edge(col + 1);
      const double along_c = ((c0 + c1) / 2 - 0.5 * (r & 1)) * g, in_c = (r0 + r1) / 2;
      centre = side == 0   ? MosaicPt{along_c, in_c}
               : side == 1 ? MosaicPt{along_c, H - in_c}
               : side == 2 ? MosaicPt{in_c, along_c}
                           : MosaicPt{W - in_c, along_c};
      edge_a = std::min(depth - r0, r1 - depth);
      edge_b = std::min(w - c0, c1 - w) * g;
      id0 = col, id1 = 9000 + int(r) * 4 + side;
    } else if (which >= 0 && near.sd < reach) {
      // Courses parallel to the outline, their edges wavering a little.
      const Shape& sh = shapes[which];
      const double st = look.stone;
      const double q = near.sd / st + 0.22 * noise2(near.s * 0.45, which * 7.0, seed);
      const int band = int(std::floor(q));
      const double mid_sd = (band + 0.5) * st;
      const double perim = std::max(3 * st, sh.length + 2 * M_PI * mid_sd);
      const double len = st * (0.95 + 0.35 * hash01(band, which, seed + 5));
      const int count = std::max(3, int(std::lround(perim / len)));
      const double a = near.s / sh.length * count + hash01(band, which, seed + 6) * count;
      auto cut = [&](int k) {
        return k + 0.42 * (hash01(((k % count) + count) % count, band * 31 + which, seed + 4) - 0.5);
      };
      int k = int(std::floor(a));
      while (cut(k) > a) --k;
      while (cut(k + 1) <= a) ++k;
      const double k0 = cut(k), k1 = cut(k + 1), unit = perim / count;
      const double sc = ((k0 + k1) / 2 - hash01(band, which, seed + 6) * count) / count * sh.length;
      centre = along(sh, sc, mid_sd);
      edge_a = std::min(q - band, band + 1 - q) * st;
      edge_b = std::min(a - k0, k1 - a) * unit;
      id0 = ((k % count) + count) % count + which * 1000, id1 = band;
    } else {
      // Level rows of larger stones, joints staggered, widths uneven.
      const double g = look.ground_stone;
      // The rows waver a little, as a hand sets them.
      const double v = (y + 0.35 * noise2(x * 0.06, 0.5, seed + 9)) / g;
      auto row_edge = [&](int r) { return r + 0.28 * (hash01(r, 77, seed + 3) - 0.5); };
      int row = int(std::floor(v));
      while (row_edge(row) > v) --row;
      while (row_edge(row + 1) <= v) ++row;
      const double w = x / g + 0.5 * (row & 1) + 0.4 * hash01(row, 78, seed);
      auto col_edge = [&](int k) { return k + 0.5 * (hash01(k, row * 7 + 3, seed + 4) - 0.5); };
      int col = int(std::floor(w));
      while (col_edge(col) > w) --col;
      while (col_edge(col + 1) <= w) ++col;
      const double r0 = row_edge(row), r1 = row_edge(row + 1), c0 = col_edge(col), c1 = col_edge(col + 1);
      centre.x = ((c0 + c1) / 2 - 0.5 * (row & 1) - 0.4 * hash01(row, 78, seed)) * g;
      centre.y = (r0 + r1) / 2 * g - 0.35 * noise2(centre.x * 0.06, 0.5, seed + 9);
      edge_a = std::min(v - r0, r1 - v) * g;
      edge_b = std::min(w - c0, c1 - w) * g;
      id0 = col, id1 = row + 5000;
    }
    Rgb mid = sample(centre);
    // A stone keeps a painted detail (an eye, an outline) but evens its
    // colour towards its middle's; each stone its own tone and warmth.
    Rgb stone = mid.r + mid.g + mid.b < 0.02 ? here : mix(here, mid, 0.7);
    const double tone = 0.9 + 0.2 * hash01(id0, id1, seed + 1);
    const double warm = 0.08 * (hash01(id0 * 3, id1, seed + 2) - 0.5);
    stone = Rgb{stone.r * (1 + warm), stone.g, stone.b * (1 - warm)} * tone;
    // The stone's face is a little domed: its edges catch less light.
    const double face = std::min(1.0, std::min(edge_a, edge_b) / 0.35);
    stone = stone * (0.9 + 0.1 * face);
    const double gap = 1 - (1 - std::min(1.0, covered(edge_a))) * (1 - std::min(1.0, covered(edge_b)));
    return clamp01(mix(stone, look.grout, gap * 0.85));
  };
  c.filter([&](double x, double y, Rgb) -> Rgb {
    Rgb sum;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) sum += stone_at(x + (i + 0.5) * p, y + (j + 0.5) * p);
    return sum * (1.0 / (n * n));
  });
}

void set_eyes(Canvas& c, const std::vector<MosaicFigure>& figures, const MosaicLook& look) {
  cairo_t* cr = c.cr();
  for (const MosaicFigure& f : figures)
    for (MosaicPt e : f.eyes) {
      const double r = f.eye_size;
      cairo_arc(cr, e.x, e.y, r + 0.1, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, look.grout.r, look.grout.g, look.grout.b);
      cairo_fill(cr);
      cairo_arc(cr, e.x, e.y, r, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.92, 0.90, 0.82);
      cairo_fill(cr);
      cairo_arc(cr, e.x, e.y, 0.55 * r + 0.05, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, look.grout.r * 0.8, look.grout.g * 0.8, look.grout.b * 0.8);
      cairo_fill(cr);
      cairo_arc(cr, e.x, e.y, 0.5 * r, 0, 2 * M_PI);
      cairo_set_source_rgb(cr, 0.08, 0.07, 0.07);
      cairo_fill(cr);
    }
}

}  // namespace artgen
