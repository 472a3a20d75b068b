// Each letter is a few strokes of the reed in letter heights (y up, the
// roof at 1, the base at 0, long tails to -0.72), swept by the broad nib;
// a line is laid out right to left and its spaces widened to the column.
#include "square_script.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "broad_nib.hpp"
#include "noise.hpp"
#include "ornament.hpp"
#include "scribe_lines.hpp"

namespace artgen {
namespace {

constexpr double kNib = 0.35, kAngle = 62;  // the roof ~0.31 high, an upright ~0.16 wide
constexpr double kGap = 0.13, kSpace = 0.55;
// How much closer than usual a line may be written, and how far a
// line's last letter may be drawn out, in letter heights.
constexpr double kTightest = 0.17, kLongestDraw = 1.6;

using Stroke = std::vector<NibPoint>;
struct Letter {
  double advance;
  std::vector<Stroke> strokes;
  bool crowned = false;  // the tagin over shin, ayin, tet, nun, zayin, gimel and tsadi
};

Letter letter(char ch) {
  switch (ch) {
    case 'a': return {0.88, {{{0.08, 0.98}, {0.80, 0.04}}, {{0.78, 1.0}, {0.74, 0.66}, {0.56, 0.50}}, {{0.30, 0.50}, {0.22, 0.10}, {0.02, 0.04}}}};
    case 'b': return {0.90, {{{0.02, 1.0}, {0.68, 1.0}, {0.76, 0.90}, {0.76, 0.06}}, {{0.0, 0.02}, {0.90, 0.02}}}};
    case 'g': return {0.54, {{{0.10, 1.0}, {0.28, 1.0}, {0.30, 0.40}, {0.50, 0.02}}, {{0.30, 0.40}, {0.06, 0.04}}}, true};
    case 'd': return {0.86, {{{0.0, 1.0}, {0.86, 1.0}}, {{0.66, 0.98}, {0.66, 0.0}}}};
    case 'h': return {0.86, {{{0.02, 1.0}, {0.72, 1.0}, {0.78, 0.90}, {0.78, 0.0}}, {{0.14, 0.60}, {0.14, 0.02}}}};
    case 'w': return {0.30, {{{0.0, 0.98}, {0.16, 1.0}, {0.20, 0.90}, {0.20, 0.0}}}};
    case 'z': return {0.40, {{{0.0, 1.0}, {0.36, 1.0}}, {{0.18, 0.96}, {0.16, 0.0}}}, true};
    case 'x': return {0.86, {{{0.02, 1.0}, {0.40, 1.06}, {0.80, 1.0}}, {{0.08, 0.98}, {0.08, 0.0}}, {{0.76, 0.98}, {0.76, 0.0}}}};
    case 'T':
      return {0.88,
              {{{0.10, 0.98}, {0.10, 0.14}, {0.24, 0.02}, {0.66, 0.02}, {0.80, 0.14}, {0.80, 0.84}, {0.66, 0.98}, {0.50, 0.86}, {0.46, 0.60}}},
              true};
    case 'y': return {0.32, {{{0.0, 1.0}, {0.20, 1.0}, {0.22, 0.62}, {0.14, 0.52}}}};
    case 'k': return {0.84, {{{0.02, 1.0}, {0.64, 1.0}, {0.76, 0.88}, {0.76, 0.14}, {0.64, 0.02}, {0.02, 0.02}}}};
    case 'K': return {0.80, {{{0.0, 1.0}, {0.64, 1.0}, {0.72, 0.90}, {0.72, -0.72}}}};
    case 'l': return {0.82, {{{0.0, 1.50}, {0.10, 1.58}, {0.10, 0.98}, {0.68, 0.98}, {0.74, 0.84}, {0.62, 0.40}, {0.38, 0.22}}}};
    case 'm': return {0.90, {{{0.0, 0.84}, {0.14, 1.0}, {0.66, 1.0}, {0.80, 0.88}, {0.80, 0.02}, {0.42, 0.02}}, {{0.22, 0.94}, {0.16, 0.04}}}};
    case 'M': return {0.88, {{{0.02, 1.0}, {0.74, 1.0}, {0.80, 0.92}, {0.80, 0.02}, {0.06, 0.02}}, {{0.06, 1.0}, {0.06, 0.02}}}};
    case 'n': return {0.42, {{{0.04, 1.0}, {0.24, 1.0}, {0.28, 0.88}, {0.28, 0.04}}, {{0.0, 0.02}, {0.36, 0.02}}}, true};
    case 'N': return {0.34, {{{0.0, 1.0}, {0.18, 1.0}, {0.22, 0.88}, {0.22, -0.72}}}};
    case 's': return {0.86, {{{0.0, 1.0}, {0.80, 1.0}}, {{0.76, 0.98}, {0.78, 0.30}, {0.56, 0.02}, {0.26, 0.02}, {0.08, 0.22}, {0.08, 0.98}}}};
    case 'e': return {0.84, {{{0.72, 1.0}, {0.72, 0.40}, {0.52, 0.12}, {0.02, 0.02}}, {{0.10, 1.0}, {0.44, 0.36}}}, true};
    case 'p': return {0.84, {{{0.02, 1.0}, {0.64, 1.0}, {0.76, 0.88}, {0.76, 0.12}, {0.64, 0.02}, {0.02, 0.02}}, {{0.04, 0.98}, {0.08, 0.62}, {0.32, 0.62}}}};
    case 'P': return {0.80, {{{0.0, 1.0}, {0.64, 1.0}, {0.72, 0.90}, {0.72, -0.72}}, {{0.04, 0.98}, {0.06, 0.62}, {0.30, 0.62}}}};
    case 'c': return {0.84, {{{0.08, 1.0}, {0.62, 0.20}}, {{0.74, 1.0}, {0.70, 0.62}, {0.52, 0.48}}, {{0.0, 0.02}, {0.80, 0.02}}}, true};
    case 'C': return {0.80, {{{0.08, 1.0}, {0.40, 0.52}}, {{0.72, 1.0}, {0.68, 0.60}, {0.34, 0.38}, {0.34, -0.72}}}, true};
    case 'q': return {0.88, {{{0.02, 1.0}, {0.72, 1.0}, {0.80, 0.90}, {0.80, 0.46}, {0.60, 0.28}}, {{0.14, 0.66}, {0.14, -0.66}}}};
    case 'r': return {0.80, {{{0.0, 1.0}, {0.60, 1.0}, {0.72, 0.90}, {0.72, 0.0}}}};
    case 'S':
      return {0.96,
              {{{0.02, 1.0}, {0.16, 1.0}, {0.28, 0.10}, {0.42, 0.02}, {0.84, 0.02}, {0.86, 0.12}, {0.86, 1.0}},
               {{0.74, 1.0}, {0.88, 1.0}},
               {{0.38, 1.0}, {0.52, 1.0}, {0.48, 0.42}, {0.40, 0.32}}},
              true};
    case 't': return {0.90, {{{0.0, 1.0}, {0.76, 1.0}, {0.82, 0.90}, {0.82, 0.0}}, {{0.20, 0.98}, {0.20, 0.10}, {0.02, 0.02}}}};
    default: return {0.0, {}};
  }
}

}  // namespace

SquareScribe::SquareScribe(std::string text, double height) : h_(height) {
  for (size_t at = text.find_first_not_of(' '); at != std::string::npos; at = text.find_first_not_of(' ', at)) {
    size_t end = std::min(text.find(' ', at), text.size());
    words_.push_back(text.substr(at, end - at));
    at = end;
  }
}

bool SquareScribe::done() const { return next_ >= words_.size(); }

double SquareScribe::width(const std::string& word) const {
  double w = 0;
  for (char ch : word) w += (letter(ch).advance + kGap) * h_;
  return w - kGap * h_;
}

namespace {
// How far a line's last letter may be drawn out: the open roofed letters
// far, the closed final mem only a little, the others not at all.
double longest_draw(char ch) {
  if (ch == 'M') return 0.5;
  return std::string_view("ahltdr").find(ch) != std::string_view::npos ? kLongestDraw : 0;
}
}  // namespace

// Breaks the rest of the text for lines of one width.
void SquareScribe::break_lines(double room) {
  std::vector<ScribeWord> rest;
  for (size_t i = next_; i < words_.size(); ++i)
    rest.push_back({width(words_[i]), longest_draw(words_[i].back()) * h_, words_[i].size()});
  breaks_ = scribe_lines(rest, {room, kSpace * h_, kTightest, h_});
  for (size_t& end : breaks_) end += next_;
  room_ = room, line_ = 0;
}

void SquareScribe::line(cairo_t* cr, double x0, double x1, double rule, Rgb ink) {
  if (done()) return;
  if (room_ != x1 - x0) break_lines(x1 - x0);
  const size_t from = next_, to = breaks_[line_++];
  next_ = to;
  std::vector<std::string> words(words_.begin() + long(from), words_.begin() + long(to));
  double used = 0;
  for (size_t i = 0; i < words.size(); ++i) used += width(words[i]) + (i ? kSpace * h_ : 0);
  // Justified at both margins as the scribes did: a close line written a
  // little narrower; a loose one with its last letter drawn out if it has
  // a roof (alef, he, lamed, tav, final mem, dalet, resh), then its
  // spaces widened, and a single word's letters set apart.
  double space = kSpace * h_, spread = 0, stretch = 0, close = 1;
  double slack = x1 - x0 - used;
  if (slack < 0) {
    close = (x1 - x0) / used;
  } else if (!done()) {
    // A lone word is drawn out all the way rather than letter-spaced.
    const double draw = longest_draw(words.back().back()) * h_;
    stretch = words.size() == 1 && draw > 0 ? slack : std::min(slack, draw), slack -= stretch;
    if (words.size() > 1) {
      space += slack / double(words.size() - 1);
    } else if (words[0].size() > 1) {
      spread = slack / double(words[0].size() - 1);
    } else {
      stretch += slack;
    }
  }
  // The roofs' upper edges on the rule, on a pixel edge where a roof is a
  // pixel or more thick.
  const double roof = kNib * h_ * std::sin(kAngle * M_PI / 180), stem = kNib * h_ * std::cos(kAngle * M_PI / 180);
  rule = snapped_y(cr, rule, 0.9 / roof);
  const double base = rule + roof / 2 + h_;
  std::vector<NibPoint> crowns;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  double x = x1;
  for (size_t wi = 0; wi < words.size(); ++wi) {
    const std::string& w = words[wi];
    // The reed's ink runs thinner word by word until the scribe dips again.
    const int n = ++written_;
    set_rgb(cr, ink, 1 - 0.16 * double(n % 5) / 4 - 0.05 * hash01(n, 0, 141));
    for (size_t ci = 0; ci < w.size(); ++ci) {
      Letter l = letter(w[ci]);
      double wide = close * (wi + 1 == words.size() && ci + 1 == w.size() ? (l.advance * h_ + stretch) / (l.advance * h_) : 1);
      double left = x - l.advance * h_ * wide;
      // A hand, not type: each letter sits a hair higher or lower.
      const double lift = 0.035 * h_ * (hash01(n, int(ci), 142) - 0.5);
      for (const Stroke& s : l.strokes) {
        Stroke placed;
        for (NibPoint p : s) placed.push_back({left + p.x * h_ * wide, base - p.y * h_ + lift});
        double shift = upright_shift(cr, placed, stem, 0.6);
        for (NibPoint& p : placed) p.x += shift;
        nib_sweep(cr, placed, kNib * h_, kAngle);
        // Where a roof starts, the reed is set down with a turn that
        // leaves a small thickened head (the kotz) at its left end.
        if (s.size() > 1 && s[0].y > 0.9 && s[1].x > s[0].x + 0.2 && std::fabs(s[1].y - s[0].y) < 0.15) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, placed[0].x + 0.07 * h_, placed[0].y + 0.05 * h_, 0.13 * h_, 0, 2 * M_PI);
        }
      }
      if (l.crowned) crowns.push_back({left + 0.08 * h_, rule});
      x = left - close * kGap * h_ - spread;
    }
    cairo_fill(cr);
    x += spread;
    x -= close * (space - kGap * h_);
  }
  // The tagin: three hairlines with a tiny knob, over the letter's left head.
  set_rgb(cr, ink, 0.85);
  cairo_set_line_width(cr, 0.12 * h_);
  for (NibPoint c : crowns)
    for (int k = 0; k < 3; ++k) {
      double cx = c.x + k * 0.12 * h_;
      cairo_move_to(cr, cx, c.y);
      cairo_line_to(cr, cx + 0.02 * h_, c.y - 0.26 * h_);
      cairo_stroke(cr);
      cairo_arc(cr, cx + 0.02 * h_, c.y - 0.28 * h_, 0.07 * h_, 0, 2 * M_PI);
      cairo_fill(cr);
    }
}

}  // namespace artgen
