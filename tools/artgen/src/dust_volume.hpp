// A block of dust lit by starlight from above and seen along the line of
// sight: per picture point, the glow of the ionised skin, the starlight and
// the nebula's own light the dust scatters, the ionised gas, and how much
// of what lies behind still shows through.
#pragma once
#include <functional>
#include <vector>

namespace artgen {

class DustVolume {
 public:
  struct Setup {
    int width, height, per_unit;           // picture units; grid cells per unit across and down
    double near, far, depth_step;          // depth range, the viewer beyond near
    double star_x, star_y, star_z;         // towards the stars: star_y < 0 (above), star_z > 0 (behind)
    double uv, starlight, skylight, view;  // absorption per unit density of each kind of light
    double flow_length;                    // how far the gas boiled off the skin streams before it fades
  };
  // density(x, y, z) >= 0 per unit length.
  DustVolume(const Setup& setup, const std::function<double(double, double, double)>& density);

  // Ultraviolet absorbed along the line of sight: the bright ionised skin.
  double skin(double x, double y) const { return at(skin_, x, y); }
  // Hard starlight scattered towards us; it soaks softly into the dust.
  double scattered(double x, double y) const { return at(scattered_, x, y); }
  // The nebula's diffuse light scattered towards us, deeper still.
  double diffuse(double x, double y) const { return at(diffuse_, x, y); }
  // Ionised gas glowing where the ultraviolet reaches and the dust is thin.
  double gas(double x, double y) const { return at(gas_, x, y); }
  // Fraction of the light from behind the block that shows through.
  double clear(double x, double y) const { return at(clear_, x, y); }
  // The skin's glow carried off towards the stars and spread as it goes.
  double flow(double x, double y) const { return at(flow_, x, y); }

 private:
  double at(const std::vector<float>& f, double x, double y) const;
  void stream_gas(const Setup& s);
  int nx_, ny_, per_;
  std::vector<float> skin_, scattered_, diffuse_, gas_, clear_, flow_;
};

}  // namespace artgen
