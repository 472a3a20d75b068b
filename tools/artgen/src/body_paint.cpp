// Paints a modelled form onto the picture, supersampled so its contour
// and its seams are smooth at every scale.
#include <cmath>

#include "body_field.hpp"
#include "canvas.hpp"

namespace artgen {

void paint_body(Canvas& c, const BodyField& b, const FleshTones& t, int x0, int y0, int x1, int y1, int ss) {
  c.paint(
      ss, [&](double x, double y) { return body_sample(b, t, x, y); }, x0, y0, x1, y1);
}

void FigureForm::paint(Canvas& c, const FleshTones& t, double u0, double v0, double u1, double v1) const {
  paint_body(c, f, t, int(std::floor(cx + u0 * h)), int(std::floor(top + v0 * h)), int(std::ceil(cx + u1 * h)),
             int(std::ceil(top + v1 * h)));
}

}  // namespace artgen
