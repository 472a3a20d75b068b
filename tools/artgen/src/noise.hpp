// Lattice gradient noise and fractal sums, hashed from integer coordinates
// so that clouds, gas and textures need no tables and repeat exactly.
#pragma once
#include <cstdint>

namespace artgen {

double noise2(double x, double y, uint32_t seed);            // about -1..1
double noise3(double x, double y, double z, uint32_t seed);  // about -1..1
double fbm2(double x, double y, int octaves, uint32_t seed, double gain = 0.5);
double fbm3(double x, double y, double z, int octaves, uint32_t seed, double gain = 0.5);
// Ridged variant: sharp bright filaments, used for gas and wisps.
double ridged2(double x, double y, int octaves, uint32_t seed);
// Uniform 0..1 from integer coordinates, for per-cell decisions.
double hash01(int32_t x, int32_t y, uint32_t seed);

}  // namespace artgen
