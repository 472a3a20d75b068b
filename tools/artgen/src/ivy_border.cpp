// The main stem waves round the margins; at each crest of its wave a
// tendril springs off into the room the wave leaves on the other side and
// curls tighter as it goes, as the border painters drew them freehand.
#include "ivy_border.hpp"

#include <cmath>
#include <vector>

#include "noise.hpp"
#include "ornament.hpp"
#include "rng.hpp"

namespace artgen {
namespace {

// Works in two passes over one cairo context, lines first and ornaments last. ivy_border samples a
// sine wave along a rounded rectangle, strokes it, then walks the same samples again to try a
// tendril at each crest, testing points against a Field of page edges and boxes. Leaves and balls
// are queued on the way and painted at the end, so they cover the lines they hang on. All random
// choices stem from one seed, so adding, dropping or reordering a draw changes what follows it.
const Rgb kInk{0.10, 0.07, 0.05};
constexpr double kHairline = 0.24;

struct Pt {
  double x, y;
};

// A point on the stem's loop, clockwise from the top left: position and
// unit tangent. The loop is a rectangle with rounded corners.
struct Loop {
  Rect r;
  // Corner radius; each side of r must be at least twice this, or a straight leg's length turns
  // negative.
  double rad;
  double length() const { return 2 * (r.x1 - r.x0 - 2 * rad) + 2 * (r.y1 - r.y0 - 2 * rad) + 2 * M_PI * rad; }
  void at(double s, Pt& p, Pt& t) const {
    const double w = r.x1 - r.x0 - 2 * rad, h = r.y1 - r.y0 - 2 * rad, arc = M_PI * rad / 2;
    const double legs[8] = {w, arc, h, arc, w, arc, h, arc};
    const Pt starts[4] = {{r.x0 + rad, r.y0}, {r.x1, r.y0 + rad}, {r.x1 - rad, r.y1}, {r.x0, r.y1 - rad}};
    const Pt dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Pt centres[4] = {
        {r.x1 - rad, r.y0 + rad}, {r.x1 - rad, r.y1 - rad}, {r.x0 + rad, r.y1 - rad}, {r.x0 + rad, r.y0 + rad}};
    // Wraps distances past the end back to the start; s must not be negative, because fmod keeps
    // the sign.
    s = std::fmod(s, length());
    for (int i = 0; i < 8; ++i) {
      // Even legs are straight sides and odd ones the corners after them. With r 100 wide and rad
      // 3, s = 96.36 passes the 94 of the top side and lands 2.36 into the first corner, halfway
      // round it. The test for i == 7 catches an s that rounding leaves just past the last leg.
      if (s <= legs[i] || i == 7) {
        int side = i / 2;
        if (i % 2 == 0) {
          p = {starts[side].x + dirs[side].x * s, starts[side].y + dirs[side].y * s};
          t = dirs[side];
        } else {
          double a = -M_PI / 2 + side * M_PI / 2 + s / rad;
          p = {centres[side].x + rad * std::cos(a), centres[side].y + rad * std::sin(a)};
          t = {-std::sin(a), std::cos(a)};
        }
        return;
      }
      s -= legs[i];
    }
  }
};

struct Field {
  Rect page;
  const Rect* keep_out;
  int n;
  // Shrinks the page and grows each box by pad, so a caller passes the clearance its shape needs
  // around p. A point exactly on a padded edge is allowed, and with n at 0 keep_out is not read.
  bool allows(Pt p, double pad) const {
    if (p.x < page.x0 + pad || p.x > page.x1 - pad || p.y < page.y0 + pad || p.y > page.y1 - pad) return false;
    for (int i = 0; i < n; ++i) {
      const Rect& k = keep_out[i];
      if (p.x > k.x0 - pad && p.x < k.x1 + pad && p.y > k.y0 - pad && p.y < k.y1 + pad) return false;
    }
    return true;
  }
};

IvyTint pick_tint(Rng& rng) {
  double u = rng.uniform();
  // The thresholds are cumulative: 0.75 misses gold and blue and gives rose, whose share is 0.88 -
  // 0.7 = 0.18.
  return u < 0.5 ? IvyTint::kGold : u < 0.7 ? IvyTint::kBlue : u < 0.88 ? IvyTint::kRose : IvyTint::kGreen;
}

void gold_ball(cairo_t* cr, double x, double y, double r) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.35 * r, y - 0.35 * r, 0, x, y, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.96, 0.72);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.95, 0.76, 0.30);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.42, 0.10);
  // cairo_arc draws a line from any current point to the arc's start, so the path must be empty on
  // entry.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set_rgb(cr, kInk, 0.8);
  cairo_set_line_width(cr, 0.14);
  cairo_stroke(cr);
}

// One queued ivy_leaf call; at is the stalk end, and angle counts from up, not from the x axis as
// heading does.
struct Leaf {
  Pt at;
  double angle, size;
  IvyTint tint;
  IvyForm form;
};

IvyForm pick_form(Rng& rng) {
  IvyForm f;
  f.breadth = rng.range(0.78, 1.22);
  // A plain heart takes one draw here and a lobed leaf two, so the stream advances unevenly from
  // leaf to leaf.
  f.lobes = rng.chance(0.45) ? rng.range(0.4, 1.0) : 0;
  f.lean = rng.range(-0.22, 0.22);
  f.tone = rng.range(0.84, 1.12);
  return f;
}
struct Ball {
  Pt at;
  double r;
};

Pt heading(double a) { return {std::cos(a), std::sin(a)}; }

}  // namespace

void ivy_leaf(cairo_t* cr, double x, double y, double angle, double size, IvyTint tint, IvyForm form) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size, size);
  if (form.breadth != 1 || form.lean != 0) {
    // Broader or narrower, and the tip swept to one side.
    cairo_matrix_t m;
    // Maps x to breadth * x - lean * y and leaves y alone, so a lean of 0.2 carries the tip from
    // (0, -1) to (0.2, -1) while the stalk end hardly moves.
    cairo_matrix_init(&m, form.breadth, 0, -form.lean, 1, 0, 0);
    cairo_transform(cr, &m);
  }
  cairo_move_to(cr, 0, -0.12);
  if (form.lobes <= 0) {
    cairo_curve_to(cr, -0.25, 0.06, -0.62, 0.02, -0.56, -0.32);
    cairo_curve_to(cr, -0.50, -0.62, -0.20, -0.80, 0, -1.0);
    cairo_curve_to(cr, 0.20, -0.80, 0.50, -0.62, 0.56, -0.32);
    cairo_curve_to(cr, 0.62, 0.02, 0.25, 0.06, 0, -0.12);
  } else {
    // The ivy's two side lobes, a sinus cut in above each of them.
    const double k = form.lobes;
    // The left side must come first: it runs from stalk to tip, and the right side carries on from
    // the tip back to the stalk. At k = 1 the lobes reach 0.70 out and the sinuses lie at 0.35.
    for (double side : {-1.0, 1.0}) {
      if (side > 0) {
        cairo_curve_to(cr, 0.15, -0.85, 0.30, -0.70, 0.30 + 0.05 * k, -0.58 + 0.06 * k);
        cairo_curve_to(cr, 0.42, -0.52, 0.62, -0.45, 0.62 + 0.08 * k, -0.30);
        cairo_curve_to(cr, 0.62, 0.02, 0.25, 0.06, 0, -0.12);
      } else {
        cairo_curve_to(cr, -0.25, 0.06, -0.62, 0.02, -0.62 - 0.08 * k, -0.30);
        cairo_curve_to(cr, -0.62, -0.45, -0.42, -0.52, -0.30 - 0.05 * k, -0.58 + 0.06 * k);
        cairo_curve_to(cr, -0.30, -0.70, -0.15, -0.85, 0, -1.0);
      }
    }
  }
  cairo_close_path(cr);
  if (tint == IvyTint::kGold) {
    // The path survives the restore with its shape fixed, while the pen and gradient go back to
    // the caller's units. The outline thus keeps one width at any leaf size, and the light stays
    // at the page's upper left however the leaf turns.
    cairo_restore(cr);
    // Raised and burnished: bright where it faces the light, upper left.
    double cx = x + 0.5 * size * std::sin(angle), cy = y - 0.5 * size * std::cos(angle), h = 0.5 * size;
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - h, cy - h, cx + h, cy + h);
    const double t = form.tone;
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.95, 0.66);
    // Tone leaves the highlight alone and scales the other two stops; cairo clamps a channel that
    // passes 1.
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.95 * t, 0.76 * t, 0.30 * t);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.60 * t, 0.40 * t, 0.10 * t);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, 0.16);
    cairo_stroke(cr);
    return;
  }
  // Painted: the half towards the light a tone paler, a white vein.
  Rgb base = tint == IvyTint::kBlue   ? Rgb{0.13, 0.24, 0.66}
             : tint == IvyTint::kRose ? Rgb{0.78, 0.30, 0.40}
                                      : Rgb{0.20, 0.46, 0.24};
  if (form.tone != 1) base = clamp01(base * form.tone);
  Rgb pale = mix(base, Rgb{1, 1, 1}, 0.35);
  // Set in the leaf's own units before the restore, so the shading turns with the leaf. The two
  // stops at 0.5 make a hard edge down the middle.
  cairo_pattern_t* g = cairo_pattern_create_linear(-0.6, 0, 0.6, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, pale.r, pale.g, pale.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, pale.r, pale.g, pale.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, base.r * 0.8, base.g * 0.8, base.b * 0.8);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  set_rgb(cr, base * 0.45);
  cairo_set_line_width(cr, 0.14);
  cairo_stroke(cr);
  cairo_move_to(cr, x + 0.2 * size * std::sin(angle), y - 0.2 * size * std::cos(angle));
  cairo_line_to(cr, x + 0.7 * size * std::sin(angle), y - 0.7 * size * std::cos(angle));
  set_rgb(cr, {1, 1, 0.95}, 0.8);
  cairo_set_line_width(cr, 0.1);
  cairo_stroke(cr);
}

void ivy_border(cairo_t* cr, Rect page, Rect stem, const Rect* keep_out, int keep_out_count, uint64_t seed) {
  // rng handles placing and tints, forms the shapes and size variation. They are not fully
  // independent: a size from forms can get a leaf refused, which skips its tint draw from rng.
  Rng rng(seed), forms(seed * 0x9E3779B97F4A7C15ull + 1);
  const Field field{page, keep_out, keep_out_count};
  const Loop loop{stem, 3.0};
  const double total = loop.length(), step = 0.25, amp = 1.3;
  std::vector<Leaf> leaves;
  std::vector<Ball> balls;
  set_rgb(cr, kInk);
  cairo_set_line_width(cr, kHairline);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The main stem, its wavelength drifting so no two waves are alike; the
  // wave count is rounded so the loop closes on itself.
  double phase = 0;
  std::vector<double> phases;
  for (double s = 0; s <= total + 1e-9; s += step) {
    phases.push_back(phase);
    // One step's share of a full turn: at a wavelength of 8.5 it is about 0.185 radians, some 34
    // samples to a wave.
    phase += 2 * M_PI / (8.5 + 2.5 * noise2(s * 0.08, 0.5, uint32_t(seed))) * step;
  }
  // If the phase ends at 23.4 turns, close is 23 / 23.4, and every phase shrinks by that factor to
  // end on 23 whole turns.
  const double close = std::round(phase / (2 * M_PI)) * 2 * M_PI / phase;
  // Both the stroke and the crest search use this, so tendrils spring from points on the drawn
  // stem.
  auto stem_at = [&](size_t i, Pt& p, Pt& t, Pt& n, double& ph) {
    Pt c;
    loop.at(i * step, c, t);
    n = {t.y, -t.x};  // outwards
    ph = phases[i] * close;
    double off = amp * std::sin(ph);
    p = {c.x + n.x * off, c.y + n.y * off};
  };
  for (size_t i = 0; i < phases.size(); ++i) {
    Pt p, t, n;
    double ph;
    stem_at(i, p, t, n, ph);
    if (i == 0)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  cairo_stroke(cr);
  // At each crest a tendril curls off into the far side of the margin.
  long last_crest = std::lround(std::floor((phases[0] * close - M_PI / 2) / M_PI));
  for (size_t i = 1; i < phases.size(); ++i) {
    Pt p, t, n;
    double ph;
    stem_at(i, p, t, n, ph);
    // The number steps up where the sine peaks or bottoms out: it is -1 at phase 0, 0 from a
    // quarter turn and 1 from three quarters.
    long crest = std::lround(std::floor((ph - M_PI / 2) / M_PI));
    if (crest == last_crest) continue;
    last_crest = crest;
    // Positive when the stem has swung outwards. Turning by +sigma then heads inwards, and using
    // the same sign for the curl keeps it winding one way.
    const double sigma = std::sin(ph) > 0 ? 1 : -1;
    const double len = rng.range(4.5, 7.0), turn = rng.range(1.5, 2.0) * M_PI;
    // Curvature grows from k0 to 4 * k0 and averages 2.5 * k0, so the whole length turns through
    // turn. A length of 6 and a turn of 5.5 give k0 = 0.37, the radius tightening from 2.7 to 0.7.
    const double k0 = turn / (2.5 * len);
    double a = std::atan2(t.y, t.x) + sigma * rng.range(0.7, 1.1);
    Pt q = p;
    std::vector<Pt> path{q};
    bool whole = true;
    for (double u = 0; u < len; u += 0.15) {
      a += sigma * k0 * (1 + 3 * u / len) * 0.15;
      Pt h = heading(a);
      Pt next{q.x + h.x * 0.15, q.y + h.y * 0.15};
      // A blocked tendril keeps the points it has but loses its end ornament.
      if (!field.allows(next, 0.4)) {
        whole = false;
        break;
      }
      q = next;
      path.push_back(q);
    }
    // Drops stubs under five steps, along with their leaves and spray; it also keeps mid + 1 below
    // within the path.
    if (path.size() < 6) continue;
    cairo_move_to(cr, path[0].x, path[0].y);
    for (const Pt& r : path) cairo_line_to(cr, r.x, r.y);
    set_rgb(cr, kInk);
    cairo_set_line_width(cr, kHairline * 0.85);
    cairo_stroke(cr);
    // Leaves on the outside of the curl, partway along, and one at the
    // tendril's end if it had room to finish.
    for (double at : {0.3, 0.65}) {
      size_t mid = size_t(double(path.size() - 2) * at);
      if (at > 0.5 && rng.chance(0.35)) continue;
      Pt m = path[mid], m1 = path[mid + 1];
      double along = std::atan2(m1.y - m.y, m1.x - m.x);
      // Subtracting sigma turns against the curl, which puts the leaf on its outer side.
      double out = along - sigma * rng.range(0.8, 1.3);
      double size = rng.range(1.5, 2.1) * (at > 0.5 ? 0.85 : 1.0) * forms.range(0.78, 1.18);
      Pt stalk{m.x + std::cos(out) * 0.5, m.y + std::sin(out) * 0.5};
      Pt centre{stalk.x + std::cos(out) * size * 0.5, stalk.y + std::sin(out) * size * 0.5};
      if (!field.allows(centre, size * 0.4)) continue;
      cairo_move_to(cr, m.x, m.y);
      cairo_line_to(cr, stalk.x, stalk.y);
      set_rgb(cr, kInk);
      cairo_set_line_width(cr, kHairline * 0.7);
      cairo_stroke(cr);
      // The quarter turn converts a heading, where 0 points right, to ivy_leaf's angle, where 0
      // points up.
      leaves.push_back({stalk, out + M_PI / 2 + forms.range(-0.35, 0.35), size, pick_tint(rng), pick_form(forms)});
    }
    Pt end = path.back();
    if (whole && rng.chance(0.55)) {
      balls.push_back({end, rng.range(0.38, 0.5)});
    } else if (whole) {
      double s2 = rng.range(1.1, 1.5);
      leaves.push_back({end, a + M_PI / 2, s2 * forms.range(0.85, 1.15), pick_tint(rng), pick_form(forms)});
    }
    // On the crest's own side, where the stem leaves less room, a little
    // spray of hairlines tipped with gold.
    if (rng.chance(0.6)) {
      // Scaling the outward normal by sigma points it to the side the stem has swung to, opposite
      // the tendril.
      double sa = std::atan2(sigma * n.y, sigma * n.x) + rng.range(-0.5, 0.5);
      double sl = rng.range(1.0, 1.8);
      Pt tip{p.x + std::cos(sa) * sl, p.y + std::sin(sa) * sl};
      if (field.allows(tip, 0.5)) {
        Pt bend{p.x + std::cos(sa + 0.4) * sl * 0.5, p.y + std::sin(sa + 0.4) * sl * 0.5};
        cairo_move_to(cr, p.x, p.y);
        cairo_curve_to(cr, bend.x, bend.y, bend.x, bend.y, tip.x, tip.y);
        for (double fork : {-0.9, 0.9}) {
          Pt f{bend.x + std::cos(sa + fork) * sl * 0.5, bend.y + std::sin(sa + fork) * sl * 0.5};
          // Skips this fork alone; the curve and any other fork stay in the path for the single
          // stroke below.
          if (!field.allows(f, 0.4)) continue;
          cairo_move_to(cr, bend.x, bend.y);
          cairo_line_to(cr, f.x, f.y);
          balls.push_back({f, 0.26});
        }
        set_rgb(cr, kInk);
        cairo_set_line_width(cr, kHairline * 0.6);
        cairo_stroke(cr);
        balls.push_back({tip, rng.range(0.34, 0.44)});
      }
    }
  }
  for (const Leaf& l : leaves) ivy_leaf(cr, l.at.x, l.at.y, l.angle, l.size, l.tint, l.form);
  for (const Ball& b : balls) gold_ball(cr, b.at.x, b.at.y, b.r);
}

}  // namespace artgen
