// Row sweeps: the light reaching a row is the light of the row above,
// looked up where the ray came from, dimmed by the dust between; the
// streaming gas is swept the other way, from the bottom up.
#include "dust_light.hpp"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// Linear lookup in one row at a fractional column, clamped at the ends.
float in_row(const float* row, int n, double i) {
  i = std::clamp(i, 0.0, double(n - 1));
  int i0 = std::min(int(i), n - 2);
  double t = i - i0;
  return float(row[i0] + (row[i0 + 1] - row[i0]) * t);
}

}  // namespace

DustLight::DustLight(int width, int height, int per_unit, const std::function<double(double, double)>& density,
                     const std::vector<Ray>& rays, double hard, double soft, double flow_length)
    : nx_(width * per_unit + 1), ny_(height * per_unit + 1), per_(per_unit) {
  const size_t n = size_t(nx_) * ny_;
  density_.resize(n);
  for (int j = 0; j < ny_; ++j)
    for (int i = 0; i < nx_; ++i) density_[size_t(j) * nx_ + i] = float(std::max(0.0, density(double(i) / per_, double(j) / per_)));
  skin_.assign(n, 0);
  soft_.assign(n, 0);
  for (const Ray& ray : rays) {
    std::vector<float> depth = depth_along(ray);
    for (size_t k = 0; k < n; ++k) {
      skin_[k] += float(ray.share * hard * density_[k] * std::exp(-hard * depth[k]));
      soft_[k] += float(ray.share * std::exp(-soft * depth[k]));
    }
  }
  // The gas leaves the skin towards the stars, along the first ray.
  const Ray& main = rays.front();
  const double shift = -main.x / main.y, step = std::hypot(1.0, shift) / per_;
  const double keep = std::exp(-step / flow_length);
  flow_.assign(n, 0);
  for (int j = ny_ - 1; j >= 0; --j)
    for (int i = 0; i < nx_; ++i) {
      size_t k = size_t(j) * nx_ + i;
      double below = j + 1 < ny_ ? in_row(&flow_[size_t(j + 1) * nx_], nx_, i - shift) : 0.0;
      flow_[k] = float(below * keep + skin_[k] * step);
    }
}

std::vector<float> DustLight::depth_along(const Ray& ray) const {
  std::vector<float> depth(size_t(nx_) * ny_, 0);
  const double shift = -ray.x / ray.y, step = std::hypot(1.0, shift) / per_;
  for (int j = 1; j < ny_; ++j) {
    const float* up = &depth[size_t(j - 1) * nx_];
    const float* up_rho = &density_[size_t(j - 1) * nx_];
    for (int i = 0; i < nx_; ++i) {
      double rho = 0.5 * (density_[size_t(j) * nx_ + i] + in_row(up_rho, nx_, i + shift));
      depth[size_t(j) * nx_ + i] = float(in_row(up, nx_, i + shift) + rho * step);
    }
  }
  return depth;
}

double DustLight::at(const std::vector<float>& f, double x, double y) const {
  double gx = std::clamp(x * per_, 0.0, double(nx_ - 1)), gy = std::clamp(y * per_, 0.0, double(ny_ - 1));
  int i = std::min(int(gx), nx_ - 2), j = std::min(int(gy), ny_ - 2);
  double u = gx - i, v = gy - j;
  const float* r0 = &f[size_t(j) * nx_ + i];
  const float* r1 = r0 + nx_;
  return (r0[0] * (1 - u) + r0[1] * u) * (1 - v) + (r1[0] * (1 - u) + r1[1] * u) * v;
}

}  // namespace artgen
