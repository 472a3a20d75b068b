// Each letter is a few strokes of the reed in letter heights (y up, the
// roof at 1, the base at 0, long tails to -0.72), swept by the broad nib;
// a line is laid out right to left and its spaces widened to the column.
#include "square_script.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "broad_nib.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

constexpr double kNib = 0.33, kAngle = 58;  // the roof ~0.28 high, an upright ~0.17 wide
constexpr double kGap = 0.13, kSpace = 0.55, kWidestSpace = 2.0, kWidestSpread = 0.2;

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

SquareScribe::SquareScribe(std::string text, double height) : text_(std::move(text)), h_(height) {}

bool SquareScribe::done() const { return text_.find_first_not_of(' ', pos_) == std::string::npos; }

double SquareScribe::width(const std::string& word) const {
  double w = 0;
  for (char ch : word) w += (letter(ch).advance + kGap) * h_;
  return w - kGap * h_;
}

void SquareScribe::line(cairo_t* cr, double x0, double x1, double rule, Rgb ink) {
  std::vector<std::string> words;
  double used = 0;
  for (;;) {
    size_t at = text_.find_first_not_of(' ', pos_);
    if (at == std::string::npos) break;
    size_t end = std::min(text_.find(' ', at), text_.size());
    std::string w = text_.substr(at, end - at);
    double add = width(w) + (words.empty() ? 0 : kSpace * h_);
    if (!words.empty() && used + add > x1 - x0) break;
    words.push_back(w), used += add, pos_ = end;
  }
  // Justified as the scribes did: the spaces widened first, then the
  // letters set a little apart, so the column's left edge stays straight.
  double space = kSpace * h_, spread = 0, stretch = 0;
  if (!done()) {
    double slack = x1 - x0 - used;
    if (words.size() > 1) {
      double wider = std::min(slack / double(words.size() - 1), kWidestSpace * h_);
      space += wider, slack -= wider * double(words.size() - 1);
    }
    size_t joins = 0;
    for (const std::string& w : words) joins += w.size() - 1;
    if (joins > 0 && slack > 0) spread = std::min(slack / double(joins), kWidestSpread * h_);
    slack -= spread * double(joins);
    // What is still over goes to the line's last letter if it has a roof
    // to draw out, as the scribes drew out alef, he, lamed, tav, final mem, dalet and resh.
    char last = words.empty() ? ' ' : words.back().back();
    if (slack > 0 && std::string_view("ahltMdr").find(last) != std::string_view::npos)
      stretch = std::min(slack, 0.8 * h_);
  }
  // The roofs' upper edges on the rule, on a pixel edge where a roof is a
  // pixel or more thick.
  const double roof = kNib * h_ * std::sin(kAngle * M_PI / 180), stem = kNib * h_ * std::cos(kAngle * M_PI / 180);
  rule = snapped_y(cr, rule, 0.9 / roof);
  const double base = rule + roof / 2 + h_;
  set_rgb(cr, ink);
  std::vector<NibPoint> crowns;
  double x = x1;
  for (size_t wi = 0; wi < words.size(); ++wi) {
    const std::string& w = words[wi];
    for (size_t ci = 0; ci < w.size(); ++ci) {
      Letter l = letter(w[ci]);
      double wide = wi + 1 == words.size() && ci + 1 == w.size() ? (l.advance * h_ + stretch) / (l.advance * h_) : 1;
      double left = x - l.advance * h_ * wide;
      for (const Stroke& s : l.strokes) {
        Stroke placed;
        for (NibPoint p : s) placed.push_back({left + p.x * h_ * wide, base - p.y * h_});
        double shift = upright_shift(cr, placed, stem, 0.6);
        for (NibPoint& p : placed) p.x += shift;
        nib_sweep(cr, placed, kNib * h_, kAngle);
      }
      if (l.crowned) crowns.push_back({left + 0.08 * h_, rule});
      x = left - kGap * h_ - spread;
    }
    x += spread;
    x -= space - kGap * h_;
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  // The tagin: three hairlines with a tiny knob, over the letter's left head.
  set_rgb(cr, ink, 0.85);
  cairo_set_line_width(cr, 0.07 * h_);
  for (NibPoint c : crowns)
    for (int k = 0; k < 3; ++k) {
      double cx = c.x + k * 0.12 * h_;
      cairo_move_to(cr, cx, c.y);
      cairo_line_to(cr, cx + 0.02 * h_, c.y - 0.26 * h_);
      cairo_stroke(cr);
      cairo_arc(cr, cx + 0.02 * h_, c.y - 0.28 * h_, 0.055 * h_, 0, 2 * M_PI);
      cairo_fill(cr);
    }
}

}  // namespace artgen
