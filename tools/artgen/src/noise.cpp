// Gradient noise: per-lattice-point pseudo-random gradients from an
// integer hash, blended with a quintic fade (no visible grid creases).
#include "noise.hpp"

#include <cmath>

namespace artgen {
namespace {

// Each xor-shift and each multiplication by an odd constant can be undone, so different inputs
// never give the same result; zero stays zero.
uint32_t mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Mixing after each coordinate makes their order count, so (1, 2) and (2, 1) hash differently in
// general. The unsigned casts let negative coordinates wrap.
uint32_t hash3(int32_t x, int32_t y, int32_t z, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9U;
  h = mix32(h ^ uint32_t(x) * 0x85ebca6bU);
  h = mix32(h ^ uint32_t(y) * 0xc2b2ae35U);
  h = mix32(h ^ uint32_t(z) * 0x27d4eb2fU);
  return h;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join smoothly; 0.5 maps to 0.5.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

double grad2(uint32_t h, double dx, double dy) {
  // Eight directions are enough for small pictures and avoid trigonometry.
  static const double gx[8] = {1, -1, 0, 0, 0.7071, -0.7071, 0.7071, -0.7071};
  static const double gy[8] = {0, 0, 1, -1, 0.7071, 0.7071, -0.7071, -0.7071};
  return gx[h & 7] * dx + gy[h & 7] * dy;
}

// Twelve directions, each along two axes, towards the edges of a cube; the default takes remainder
// 11.
double grad3(uint32_t h, double dx, double dy, double dz) {
  switch (h % 12) {
    case 0: return dx + dy;
    case 1: return -dx + dy;
    case 2: return dx - dy;
    case 3: return -dx - dy;
    case 4: return dx + dz;
    case 5: return -dx + dz;
    case 6: return dx - dz;
    case 7: return -dx - dz;
    case 8: return dy + dz;
    case 9: return -dy + dz;
    case 10: return dy - dz;
    default: return -dy - dz;
  }
}

}  // namespace

// The divisor is 2^32, so 1 itself is never reached. The fixed third coordinate keeps these values
// apart from the hashes noise2 draws at z 0.
double hash01(int32_t x, int32_t y, uint32_t seed) { return hash3(x, y, 0x1234, seed) * (1.0 / 4294967296.0); }

double noise2(double x, double y, uint32_t seed) {
  // Floor, not truncation, keeps dx in the cell below zero too: x = -0.25 gives cell -1 and dx
  // 0.75. The floored values must fit int32_t.
  double fx = std::floor(x), fy = std::floor(y);
  auto ix = int32_t(fx), iy = int32_t(fy);
  double dx = x - fx, dy = y - fy;
  double n00 = grad2(hash3(ix, iy, 0, seed), dx, dy);
  double n10 = grad2(hash3(ix + 1, iy, 0, seed), dx - 1, dy);
  double n01 = grad2(hash3(ix, iy + 1, 0, seed), dx, dy - 1);
  double n11 = grad2(hash3(ix + 1, iy + 1, 0, seed), dx - 1, dy - 1);
  double u = fade(dx), v = fade(dy);
  // Four diagonal gradients aimed at the cell's centre give 0.707 there, which 1.4 brings to about
  // 0.99.
  return 1.4 * lerp(lerp(n00, n10, u), lerp(n01, n11, u), v);
}

double noise3(double x, double y, double z, uint32_t seed) {
  double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  auto ix = int32_t(fx), iy = int32_t(fy), iz = int32_t(fz);
  double dx = x - fx, dy = y - fy, dz = z - fz;
  double u = fade(dx), v = fade(dy), w = fade(dz);
  double c[2][2][2];
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) c[k][j][i] = grad3(hash3(ix + i, iy + j, iz + k, seed), dx - i, dy - j, dz - k);
  // The corners are indexed z, y, x; x is blended first, then y, and z last.
  double a = lerp(lerp(c[0][0][0], c[0][0][1], u), lerp(c[0][1][0], c[0][1][1], u), v);
  double b = lerp(lerp(c[1][0][0], c[1][0][1], u), lerp(c[1][1][0], c[1][1][1], u), v);
  return 0.9 * lerp(a, b, w);
}

// Dividing by the summed weights keeps the range of one octave; octaves must be at least 1, or
// this is 0 / 0.
double fbm2(double x, double y, int octaves, uint32_t seed, double gain) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * noise2(x, y, seed + uint32_t(o) * 101);
    norm += amp;
    amp *= gain;
    // Rotate between octaves so lattice axes do not line up.
    double nx = 1.6 * x + 1.2 * y, ny = -1.2 * x + 1.6 * y;
    // The step above doubles the frequency, since (1.6, 1.2) has length 2. The shift keeps the
    // octaves' zeros at the origin from coinciding.
    x = nx + 17.3;
    y = ny - 9.1;
  }
  return sum / norm;
}

double fbm3(double x, double y, double z, int octaves, uint32_t seed, double gain) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * noise3(x, y, z, seed + uint32_t(o) * 131);
    norm += amp;
    amp *= gain;
    x = x * 2.03 + 5.1;
    y = y * 2.01 - 3.7;
    z = z * 1.97 + 1.3;
  }
  return sum / norm;
}

double ridged2(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Brightest where the noise crosses zero; squaring thins the ridge, so noise of 0.5 leaves
    // 0.25.
    double n = 1.0 - std::fabs(noise2(x, y, seed + uint32_t(o) * 71));
    sum += amp * n * n;
    norm += amp;
    amp *= 0.5;
    double nx = 1.6 * x + 1.2 * y, ny = -1.2 * x + 1.6 * y;
    x = nx + 3.3;
    y = ny + 7.7;
  }
  return sum / norm;
}

}  // namespace artgen
