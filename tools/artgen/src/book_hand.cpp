// Each letter is a few pen strokes in x-height units (y up from the
// baseline); the pen is a flat nib held at a steady angle (see Hand), and
// a stroke is filled as the quadrilaterals the nib sweeps between points.
#include "book_hand.hpp"

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "broad_nib.hpp"
#include "latin_syllables.hpp"
#include "scribal_spelling.hpp"
#include "ornament.hpp"

namespace artgen {
namespace {

using P = NibPoint;
using Stroke = std::vector<P>;
struct Glyph {
  double advance;
  std::vector<Stroke> strokes;
};

Stroke minim(bool sharp, double x, double top = 1.0) {
  // The diamond head and foot: the pen pulled a little down to the right
  // before and after the stem, further in the stricter hand.
  if (sharp) return {{x - 0.15, top + 0.01}, {x, top - 0.14}, {x, 0.14}, {x + 0.15, -0.01}};
  return {{x - 0.11, top - 0.02}, {x, top - 0.12}, {x, 0.12}, {x + 0.12, 0.0}};
}

Glyph written_glyph(char ch, bool sharp) {
  const Stroke bowl_l = {{0.40, 0.98}, {0.08, 0.86}, {0.08, 0.14}, {0.24, 0.0}, {0.44, 0.12}};
  const Stroke bowl_r = {{0.10, 0.86}, {0.30, 1.0}, {0.45, 0.86}, {0.45, 0.14}, {0.25, 0.0}, {0.10, 0.1}};
  switch (ch) {
    case 'a':
      return {0.62,
              {{{0.08, 0.86}, {0.30, 1.0}, {0.45, 0.86}, {0.45, 0.12}, {0.57, 0.0}},
               {{0.45, 0.56}, {0.10, 0.44}, {0.10, 0.12}, {0.25, 0.0}, {0.45, 0.14}}}};
    case 'b': return {0.58, {{{0.0, 1.48}, {0.10, 1.40}, {0.10, 0.12}, {0.22, 0.0}}, bowl_r}};
    case 'c': return {0.50, {{{0.42, 0.90}, {0.30, 1.0}, {0.08, 0.86}, {0.08, 0.14}, {0.24, 0.0}, {0.42, 0.1}}}};
    case 'd': return {0.58, {bowl_l, {{0.45, 0.12}, {0.45, 0.92}, {0.22, 1.45}}}};
    case 'e':
      return {0.50, {{{0.42, 0.10}, {0.24, 0.0}, {0.08, 0.14}, {0.08, 0.86}, {0.30, 1.0}, {0.42, 0.82}, {0.08, 0.56}}}};
    case 'f': return {0.44, {{{0.12, 0.0}, {0.12, 1.30}, {0.26, 1.48}, {0.44, 1.38}}, {{0.0, 0.94}, {0.34, 0.94}}}};
    case 'g': return {0.58, {bowl_l, {{0.45, 1.0}, {0.45, -0.25}, {0.26, -0.50}, {0.05, -0.36}}}};
    case 'h':
      return {0.60,
              {{{0.0, 1.48}, {0.10, 1.40}, {0.10, 0.12}, {0.22, 0.0}},
               {{0.10, 0.80}, {0.30, 1.0}, {0.46, 0.86}, {0.46, 0.0}, {0.38, -0.36}}}};
    case 'i':
    case 'j': return {0.30, {minim(sharp, 0.11), {{0.04, 1.30}, {0.15, 1.20}}}};
    case 'k':
      return {0.56,
              {{{0.0, 1.48}, {0.10, 1.40}, {0.10, 0.12}, {0.22, 0.0}}, {{0.42, 0.98}, {0.12, 0.52}, {0.44, 0.0}}}};
    case 'l': return {0.32, {{{0.0, 1.48}, {0.10, 1.40}, {0.10, 0.12}, {0.22, 0.0}}}};
    case 'm':
      return {0.95,
              {minim(sharp, 0.10),
               {{0.10, 0.80}, {0.27, 1.0}, {0.42, 0.88}, {0.42, 0.12}, {0.48, 0.04}},
               {{0.42, 0.80}, {0.60, 1.0}, {0.76, 0.88}, {0.76, 0.12}, {0.88, 0.0}}}};
    case 'n': return {0.62, {minim(sharp, 0.10), {{0.10, 0.80}, {0.30, 1.0}, {0.46, 0.88}, {0.46, 0.12}, {0.58, 0.0}}}};
    case 'o':
      return {0.56,
              {{{0.30, 1.0}, {0.08, 0.86}, {0.08, 0.14}, {0.26, 0.0}},
               {{0.26, 1.0}, {0.46, 0.86}, {0.46, 0.14}, {0.24, 0.0}}}};
    case 'p': return {0.58, {{{0.0, 0.98}, {0.10, 0.88}, {0.10, -0.50}, {0.0, -0.55}, {0.22, -0.55}}, bowl_r}};
    case 'q': return {0.58, {bowl_l, {{0.45, 1.0}, {0.45, -0.55}}}};
    case 'r': return {0.46, {minim(sharp, 0.10), {{0.10, 0.80}, {0.28, 1.0}, {0.40, 0.88}}}};
    case 's':
      return {0.50,
              {{{0.42, 0.90},
                {0.30, 1.0},
                {0.08, 0.86},
                {0.08, 0.64},
                {0.42, 0.36},
                {0.42, 0.14},
                {0.24, 0.0},
                {0.04, 0.1}}}};
    case 't': return {0.42, {{{0.10, 1.26}, {0.10, 0.12}, {0.22, 0.0}, {0.36, 0.1}}, {{-0.02, 0.94}, {0.36, 0.94}}}};
    case 'u':
      return {0.62, {{{-0.01, 0.98}, {0.10, 0.88}, {0.10, 0.12}, {0.24, 0.0}, {0.44, 0.1}}, minim(sharp, 0.46)}};
    case 'v':
      return {0.54,
              {{{-0.01, 0.98}, {0.10, 0.88}, {0.10, 0.30}, {0.30, 0.0}},
               {{0.30, 0.0}, {0.45, 0.36}, {0.45, 0.90}, {0.36, 1.0}}}};
    case 'w':
      return {0.86,
              {{{-0.01, 0.98}, {0.10, 0.88}, {0.10, 0.30}, {0.28, 0.0}, {0.42, 0.3}, {0.42, 0.9}},
               {{0.42, 0.3}, {0.60, 0.0}, {0.76, 0.36}, {0.76, 0.90}, {0.68, 1.0}}}};
    case 'x': return {0.50, {{{0.04, 0.98}, {0.46, 0.0}}, {{0.46, 0.98}, {0.04, 0.0}}}};
    case 'y':
      return {0.56,
              {{{-0.01, 0.98}, {0.10, 0.88}, {0.10, 0.30}, {0.30, 0.0}},
               {{0.45, 0.90}, {0.45, -0.25}, {0.26, -0.5}, {0.06, -0.38}}}};
    case 'z': return {0.50, {{{0.06, 0.98}, {0.44, 0.98}, {0.06, 0.02}, {0.46, 0.02}}}};
    // The long s, the round r written after a bow, and the Tironian et.
    case '$': return {0.40, {{{0.12, 0.0}, {0.12, 1.30}, {0.26, 1.48}, {0.42, 1.40}}}};
    case '2':
      return {0.44, {{{0.06, 0.96}, {0.22, 1.0}, {0.36, 0.84}, {0.10, 0.42}, {0.10, 0.12}, {0.22, 0.0}, {0.40, 0.06}}}};
    case '&': return {0.54, {{{0.02, 0.98}, {0.46, 0.98}, {0.40, 0.70}, {0.16, -0.42}}, {{0.06, 0.50}, {0.40, 0.50}}}};
    case '.': return {0.22, {{{0.03, 0.14}, {0.13, 0.02}}}};
    case ':': return {0.22, {{{0.03, 0.14}, {0.13, 0.02}}, {{0.03, 0.70}, {0.13, 0.58}}}};
    case ',': return {0.22, {{{0.06, 0.14}, {0.14, 0.04}, {0.04, -0.25}}}};
    case '-': return {0.30, {{{0.04, 0.60}, {0.24, 0.46}}}};
    default: return {0.30, {}};
  }
}

// In textura every bow is broken: the turns at the head and foot of the
// x-height become long diagonal joins, so that o is a hexagon with heavy
// shoulders at its upper right and lower left.
Glyph glyph(char ch, bool sharp) {
  Glyph g = written_glyph(ch, sharp);
  if (!sharp) return g;
  for (Stroke& s : g.strokes)
    for (P& p : s) {
      if (p.y > 0.74 && p.y < 0.95) p.y = 0.78;
      if (p.y > 0.05 && p.y < 0.26) p.y = 0.22;
    }
  return g;
}

// A capital opens a verse: written after the text in alternate blue and
// red, half as tall again as the minims with a broader pen, in the round
// Lombardic forms of a book of hours' one-line initials (in capital
// heights; a letter without its own form borrows the round minuscule).
constexpr double kVersal = 1.45;
bool versal(char ch) { return ch >= 'A' && ch <= 'Z'; }
char lower(char ch) { return versal(ch) ? char(ch - 'A' + 'a') : ch; }
Glyph lombardic(char ch) {
  const Stroke round_c = {{0.60, 0.86}, {0.40, 1.0}, {0.14, 0.86}, {0.05, 0.5},
                          {0.14, 0.14}, {0.40, 0.0}, {0.60, 0.12}};
  const Stroke round_o = {{0.34, 1.0},  {0.10, 0.82}, {0.05, 0.5},  {0.10, 0.18}, {0.34, 0.0},
                          {0.58, 0.18}, {0.63, 0.5},  {0.58, 0.82}, {0.34, 1.0}};
  switch (ch) {
    case 'C': return {0.68, {round_c, {{0.60, 0.98}, {0.60, 0.78}}}};
    case 'E':
      return {0.68,
              {round_c, {{0.08, 0.52}, {0.44, 0.52}}, {{0.60, 0.98}, {0.60, 0.76}}, {{0.60, 0.24}, {0.60, 0.02}}}};
    case 'O': return {0.70, {round_o}};
    case 'Q': return {0.70, {round_o, {{0.38, 0.04}, {0.66, -0.22}}}};
    case 'D':
      return {0.68,
              {{{0.56, 0.62}, {0.30, 0.72}, {0.08, 0.52}, {0.08, 0.18}, {0.30, 0.0}, {0.56, 0.14}},
               {{0.56, 0.10}, {0.58, 0.70}, {0.42, 0.98}, {0.12, 1.04}}}};
    case 'T':
      return {0.70,
              {{{0.04, 0.84}, {0.04, 0.98}, {0.66, 0.98}, {0.66, 0.84}},
               {{0.38, 0.98}, {0.18, 0.56}, {0.22, 0.16}, {0.42, 0.0}, {0.60, 0.14}}}};
    case 'I': return {0.40, {{{0.20, 1.0}, {0.20, 0.0}}, {{0.04, 1.0}, {0.36, 1.0}}, {{0.04, 0.0}, {0.36, 0.0}}}};
    case 'M':
      return {0.86,
              {{{0.40, 0.88}, {0.20, 1.0}, {0.06, 0.70}, {0.06, 0.14}, {0.14, 0.0}},
               {{0.40, 0.92}, {0.40, 0.02}},
               {{0.40, 0.88}, {0.60, 1.0}, {0.76, 0.70}, {0.76, 0.14}, {0.84, 0.0}}}};
    case 'V': return {0.66, {{{0.02, 1.0}, {0.08, 0.30}, {0.32, 0.0}, {0.56, 0.24}, {0.60, 1.0}}}};
    case 'F':
      return {0.62,
              {{{0.14, 1.0}, {0.14, 0.0}}, {{0.14, 0.96}, {0.58, 0.96}, {0.60, 0.80}}, {{0.14, 0.54}, {0.44, 0.54}}}};
    case 'R':
      return {0.64,
              {{{0.12, 1.0}, {0.12, 0.0}},
               {{0.12, 0.96}, {0.40, 1.0}, {0.54, 0.78}, {0.40, 0.52}, {0.12, 0.50}},
               {{0.30, 0.50}, {0.58, 0.0}}}};
    case 'P':
      return {0.62,
              {{{0.12, 1.0}, {0.12, 0.0}}, {{0.12, 0.96}, {0.40, 1.0}, {0.56, 0.74}, {0.40, 0.46}, {0.12, 0.44}}}};
    case 'S':
      return {0.60,
              {{{0.54, 0.88},
                {0.34, 1.0},
                {0.10, 0.86},
                {0.10, 0.64},
                {0.50, 0.38},
                {0.50, 0.14},
                {0.28, 0.0},
                {0.04, 0.12}}}};
    case 'H':
      return {0.64,
              {{{0.10, 1.08}, {0.10, 0.0}}, {{0.10, 0.56}, {0.34, 0.68}, {0.54, 0.50}, {0.54, 0.10}, {0.44, 0.0}}}};
    case 'L': return {0.60, {{{0.12, 1.0}, {0.12, 0.04}, {0.54, 0.04}, {0.58, 0.20}}}};
    default: return glyph(lower(ch), false);
  }
}
// Biting bows: in textura a letter that ends in a bow and one that begins
// with one are written so close that the two curves share one stroke.
double bite(char prev, char next, const Hand& hand) {
  auto in = [](char c, const char* set) { return c != 0 && std::string_view(set).find(c) != std::string_view::npos; };
  return hand.sharp && in(prev, "bdop") && in(next, "ceoqdg") ? 0.2 : 0;
}

double advance(char ch, const Hand& hand) {
  return versal(ch) ? lombardic(ch).advance * kVersal : glyph(ch, hand.sharp).advance * hand.narrow;
}

// Where the pen is on the page, for a point of a stroke in x-heights.
struct Placement {
  double x, b, h;
  const Hand& hand;
  P at(P p) const { return {x + p.x * hand.narrow * h, b - p.y * h}; }
};

// The stroke in picture units, moved across by shift.
Stroke placed(const Stroke& s, const Placement& at, double shift = 0) {
  Stroke out;
  for (P p : s) {
    P q = at.at(p);
    out.push_back({q.x + shift, q.y});
  }
  return out;
}

double stem_width(const Placement& at) { return at.hand.nib * at.h * std::cos(at.hand.nib_angle * M_PI / 180); }

void pen_stroke(cairo_t* cr, const Stroke& s, const Placement& at, double shift) {
  nib_sweep(cr, placed(s, at, shift), at.hand.nib * at.h, at.hand.nib_angle);
}

}  // namespace

Scribe::Scribe(std::string text, double x_height, Hand hand, int versals_before)
    : text_(std::move(text)), h_(x_height), hand_(hand), versals_(versals_before) {}

bool Scribe::done() const {
  if (!pending_.empty()) return false;
  size_t p = pos_;
  while (p < text_.size() && text_[p] == ' ') ++p;
  return p >= text_.size();
}

std::string Scribe::next_word() {
  if (!pending_.empty()) return std::exchange(pending_, std::string());
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  if (pos_ >= text_.size()) return {};
  size_t end = text_.find(' ', pos_);
  if (end == std::string::npos) end = text_.size();
  std::string w = text_.substr(pos_, end - pos_);
  pos_ = end;
  return w;
}

double Scribe::width(const std::string& word) const {
  double w = 0;
  char prev = 0;
  for (char ch : scribal_spelling(word, hand_.sharp))
    if (ch != '~') w += (advance(ch, hand_) + hand_.gap - bite(prev, ch, hand_)) * h_, prev = ch;
  return w - hand_.gap * h_;
}

double Scribe::line(cairo_t* cr, double x0, double x1, double baseline, Rgb ink, bool ragged) {
  std::vector<std::string> words;
  double used = 0;
  for (;;) {
    std::string w = next_word();
    if (w.empty()) {
      ragged = true;
      break;
    }
    double add = width(w) + (words.empty() ? 0 : hand_.space * h_);
    if (!words.empty() && used + add > x1 - x0) {
      // Divide the word between syllables if its head fits, as scribes
      // did to keep the block of text solid.
      pending_ = w;
      std::vector<size_t> cuts = hand_.divide ? latin_breaks(w) : std::vector<size_t>{};
      for (auto c = cuts.rbegin(); c != cuts.rend(); ++c) {
        std::string head = w.substr(0, *c) + "-";
        if (used + hand_.space * h_ + width(head) <= x1 - x0) {
          words.push_back(head);
          used += hand_.space * h_ + width(head);
          pending_ = w.substr(*c);
          break;
        }
      }
      break;
    }
    words.push_back(w);
    used += add;
    if (words.size() == 1 && used > x1 - x0) break;
  }
  double space = hand_.space * h_;
  // Justified, unless that would open gaps too wide: then the line ends
  // short, as a scribe would leave it.
  if (!ragged && words.size() > 1) {
    double extra = (x1 - x0 - used) / double(words.size() - 1);
    if (extra < hand_.widest_gap * h_) space += extra;
  }
  // The baseline on a device pixel's edge, so the feet of a line align.
  baseline = snapped_y(cr, baseline, 0.9 / (hand_.nib * h_));
  // Ink gathers where the pen stops: a little darker at each stroke's end.
  std::vector<P> pools;
  std::vector<std::pair<P, char>> versals;
  set_rgb(cr, ink);
  double x = x0;
  for (const std::string& w : words) {
    double prev_x = x, prev_adv = 0;
    char prev = 0;
    for (char ch : scribal_spelling(w, hand_.sharp)) {
      Placement at{x, baseline, h_, hand_};
      if (ch == '~') {
        // The stroke of contraction, a thin wave over the letter before.
        Placement over{prev_x, baseline, h_, hand_};
        double a = prev_adv;
        pen_stroke(cr, {{-0.02, 1.26}, {a * 0.35, 1.36}, {a * 0.65, 1.28}, {a + 0.02, 1.38}}, over, 0);
        continue;
      }
      if (versal(ch)) {
        versals.push_back({{x, baseline}, ch});
        prev_x = x, prev_adv = 0, prev = ch;
        x += (advance(ch, hand_) + hand_.gap) * h_;
        continue;
      }
      x -= bite(prev, ch, hand_) * h_;
      prev = ch;
      at.x = x;
      Glyph g = glyph(ch, hand_.sharp);
      for (const Stroke& s : g.strokes) {
        // Stems a pixel or more wide are set on the pixel grid.
        double shift = upright_shift(cr, placed(s, at), stem_width(at), 0.9);
        pen_stroke(cr, s, at, shift);
        if (s.size() > 1) {
          P end = at.at(s.back());
          pools.push_back({end.x + shift, end.y});
        }
      }
      prev_x = x, prev_adv = g.advance;
      x += (advance(ch, hand_) + hand_.gap) * h_;
    }
    x += space - hand_.gap * h_;
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  set_rgb(cr, ink * 0.55, 0.55);
  for (P p : pools) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x, p.y, 0.3 * hand_.nib * h_, 0, 2 * M_PI);
  }
  cairo_fill(cr);
  Hand capital = hand_;
  capital.nib = hand_.nib * 1.7 / kVersal, capital.narrow = 1.0;
  for (auto [at, ch] : versals) {
    Placement place{at.x, at.y, h_ * kVersal, capital};
    for (const Stroke& s : lombardic(ch).strokes) pen_stroke(cr, s, place, 0);
    set_rgb(cr, versals_++ % 2 == 0 ? paint::kUltramarine : paint::kCinnabar);
    cairo_fill(cr);
  }
  return x - space;
}

}  // namespace artgen
