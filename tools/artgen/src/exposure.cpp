// Supersampled light and absorption, then screen blending: bright light
// never clips, it burns out towards white as film does.
#include "exposure.hpp"

namespace artgen {

void expose_over(Canvas& c, int ss, const LightAndDust& f, double gain, int x0, int y0, int x1, int y1) {
  const int n = c.samples(ss);
  const int step = n * c.scale();
  c.filter(
      [&](double x, double y, Rgb under) {
        Rgb sum;
        double ab = 0;
        for (int j = 0; j < n; ++j)
          for (int i = 0; i < n; ++i) {
            Rgb l;
            double a = 0;
            f(x + (i + 0.5) / step, y + (j + 0.5) / step, l, a);
            sum += l;
            ab += a;
          }
        sum = sum * (1.0 / (n * n));
        ab /= n * n;
        under = under * (1 - ab);
        Rgb lit = expose(sum, gain);
        return Rgb{1 - (1 - under.r) * (1 - lit.r), 1 - (1 - under.g) * (1 - lit.g), 1 - (1 - under.b) * (1 - lit.b)};
      },
      x0, y0, x1, y1);
}

}  // namespace artgen
