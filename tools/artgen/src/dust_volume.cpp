// The light is swept down the block one row at a time: each row's slice
// across and in depth takes the light of the slice above, looked up where
// the ray came from and dimmed by the dust between; the softer light is
// blurred a little per row, as a broad source and scattering spread it.
#include "dust_volume.hpp"

#include <algorithm>
#include <cmath>
#include <thread>

namespace artgen {
namespace {

constexpr int kThreads = 4;

// A slice across (i) and in depth (k), with bilinear lookups clamped at its sides.
struct Slice {
  int ni, nk;
  std::vector<float> v;
  Slice(int i, int k, float fill) : ni(i), nk(k), v(size_t(i) * k, fill) {}
  float& operator()(int i, int k) { return v[size_t(k) * ni + i]; }
  double at(double i, double k) const {
    i = std::clamp(i, 0.0, double(ni - 1));
    k = std::clamp(k, 0.0, double(nk - 1));
    int i0 = std::min(int(i), ni - 2), k0 = std::min(int(k), nk - 2);
    double u = i - i0, w = k - k0;
    const float* a = &v[size_t(k0) * ni + i0];
    const float* b = a + ni;
    return (a[0] * (1 - u) + a[1] * u) * (1 - w) + (b[0] * (1 - u) + b[1] * u) * w;
  }
  // One pass of a 1-2-1 blur both ways.
  void soften() {
    std::vector<float> t(v.size());
    for (int k = 0; k < nk; ++k)
      for (int i = 0; i < ni; ++i) {
        int a = std::max(i - 1, 0), b = std::min(i + 1, ni - 1);
        t[size_t(k) * ni + i] = 0.25f * (v[size_t(k) * ni + a] + 2 * v[size_t(k) * ni + i] + v[size_t(k) * ni + b]);
      }
    for (int k = 0; k < nk; ++k)
      for (int i = 0; i < ni; ++i) {
        int a = std::max(k - 1, 0), b = std::min(k + 1, nk - 1);
        v[size_t(k) * ni + i] = 0.25f * (t[size_t(a) * ni + i] + 2 * t[size_t(k) * ni + i] + t[size_t(b) * ni + i]);
      }
  }
};

// The light of one slice passed down to the next, through the dust of both.
void pass_down(const Slice& above, const Slice& rho_above, const Slice& rho, double si, double sk, double absorb,
               double step, Slice& out) {
  for (int k = 0; k < out.nk; ++k)
    for (int i = 0; i < out.ni; ++i) {
      double r = 0.5 * (rho.v[size_t(k) * out.ni + i] + rho_above.at(i + si, k + sk));
      out(i, k) = float(above.at(i + si, k + sk) * std::exp(-absorb * r * step));
    }
}

}  // namespace

DustVolume::DustVolume(const Setup& s, const std::function<double(double, double, double)>& density)
    : nx_(s.width * s.per_unit + 1), ny_(s.height * s.per_unit + 1), per_(s.per_unit) {
  // Cells in depth, each sampled at its middle.
  const int nk = std::max(2, int(std::lround((s.far - s.near) / s.depth_step)));
  const double dz = (s.far - s.near) / nk;
  const double dy = 1.0 / per_;
  // Per row down, the ray from the stars moves this far across and in depth (cells).
  const double si = s.star_x / -s.star_y * dy * per_, sk = s.star_z / -s.star_y * dy / dz;
  const double step = dy * std::sqrt(1 + (s.star_x * s.star_x + s.star_z * s.star_z) / (s.star_y * s.star_y));
  const size_t n = size_t(nx_) * ny_;
  for (auto* f : {&skin_, &scattered_, &diffuse_, &gas_, &clear_}) f->assign(n, 0);
  Slice rho_above(nx_, nk, 0), rho(nx_, nk, 0);
  Slice uv(nx_, nk, 1), star(nx_, nk, 1), sky(nx_, nk, 1), next(nx_, nk, 1);
  for (int j = 0; j < ny_; ++j) {
    const double y = j * dy;
    // The slice's dust, in a few threads: each cell is independent, so the
    // result does not depend on how the work is shared.
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
      workers.emplace_back([&, t] {
        for (int k = t; k < nk; k += kThreads)
          for (int i = 0; i < nx_; ++i) rho(i, k) = float(std::max(0.0, density(i * dy, y, s.near + (k + 0.5) * dz)));
      });
    for (auto& w : workers) w.join();
    if (j > 0) {
      pass_down(uv, rho_above, rho, si, sk, s.uv, step, next);
      std::swap(uv.v, next.v);
      pass_down(star, rho_above, rho, si, sk, s.starlight, step, next);
      std::swap(star.v, next.v);
      star.soften();
      pass_down(sky, rho_above, rho, 0, 0, s.skylight, dy, next);
      std::swap(sky.v, next.v);
      sky.soften();
      sky.soften();
    }
    // Along the line of sight, from the viewer into the block.
    for (int i = 0; i < nx_; ++i) {
      double seen = 1, skin = 0, scattered = 0, diffuse = 0, gas = 0;
      for (int k = 0; k < nk; ++k) {
        // The cell's light dimmed by its own dust too, on average over its depth.
        double r = rho(i, k), tau = s.view * r * dz;
        double w = seen * (tau > 1e-6 ? (1 - std::exp(-tau)) / tau : 1.0) * dz;
        skin += w * s.uv * r * uv(i, k);
        scattered += w * r * star(i, k);
        diffuse += w * r * sky(i, k);
        gas += w * uv(i, k) * std::exp(-4.0 * r);
        seen *= std::exp(-tau);
      }
      size_t at = size_t(j) * nx_ + i;
      skin_[at] = float(skin);
      scattered_[at] = float(scattered);
      diffuse_[at] = float(diffuse);
      gas_[at] = float(gas);
      clear_[at] = float(seen);
    }
    std::swap(rho_above.v, rho.v);
  }
  stream_gas(s);
}

// The boiled-off gas leaves the skin towards the stars, swept from the
// bottom up, and spreads sideways as it goes.
void DustVolume::stream_gas(const Setup& s) {
  const double dy = 1.0 / per_, shift = s.star_x / -s.star_y;
  const double keep = std::exp(-dy * std::hypot(1.0, shift) / s.flow_length);
  flow_.assign(skin_.size(), 0);
  Slice row(nx_, 2, 0);
  for (int j = ny_ - 1; j >= 0; --j) {
    for (int i = 0; i < nx_; ++i) row(i, 1) = float(row.at(i - shift, 0) * keep + skin_[size_t(j) * nx_ + i] * dy);
    for (int i = 0; i < nx_; ++i) row(i, 0) = row(i, 1);
    row.soften();
    for (int i = 0; i < nx_; ++i) flow_[size_t(j) * nx_ + i] = row(i, 0);
  }
}

double DustVolume::at(const std::vector<float>& f, double x, double y) const {
  double gx = std::clamp(x * per_, 0.0, double(nx_ - 1)), gy = std::clamp(y * per_, 0.0, double(ny_ - 1));
  int i = std::min(int(gx), nx_ - 2), j = std::min(int(gy), ny_ - 2);
  double u = gx - i, v = gy - j;
  const float* r0 = &f[size_t(j) * nx_ + i];
  const float* r1 = r0 + nx_;
  return (r0[0] * (1 - u) + r0[1] * u) * (1 - v) + (r1[0] * (1 - u) + r1[1] * u) * v;
}

}  // namespace artgen
