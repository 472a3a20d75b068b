// Starlight falling through a field of dust from far above: the thin
// glowing skin where the hard light is swallowed, the softer light that
// soaks deeper in, and gas boiled off the skin streaming back to the stars.
#pragma once
#include <functional>
#include <vector>

namespace artgen {

class DustLight {
 public:
  struct Ray {
    double x, y;  // towards the stars, y < 0 (they are above the picture)
    double share;
  };
  // density(x, y) >= 0 per picture unit, sampled on a grid of per_unit
  // cells per picture unit over width x height. hard and soft are the
  // absorption per unit density of the two kinds of light; flow_length
  // is how far the boiled-off gas streams before it fades.
  DustLight(int width, int height, int per_unit, const std::function<double(double, double)>& density,
            const std::vector<Ray>& rays, double hard, double soft, double flow_length);
  double density(double x, double y) const { return at(density_, x, y); }
  // Hard light absorbed per unit area: bright only in the skin facing the stars.
  double skin(double x, double y) const { return at(skin_, x, y); }
  // Fraction of the soft light that reaches the point.
  double soaked(double x, double y) const { return at(soft_, x, y); }
  // Light of the streaming gas: the skin's glow carried towards the stars.
  double flow(double x, double y) const { return at(flow_, x, y); }

 private:
  double at(const std::vector<float>& f, double x, double y) const;
  // Dust crossed from the top of the grid down to every cell along one ray.
  std::vector<float> depth_along(const Ray& ray) const;
  int nx_, ny_, per_;
  std::vector<float> density_, skin_, soft_, flow_;
};

}  // namespace artgen
