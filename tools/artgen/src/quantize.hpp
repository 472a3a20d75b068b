// Reduces a true-colour picture to its own 256-colour palette. Entry 0 is
// always exact black, so the black border stays black after reduction.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "colour.hpp"

namespace artgen {

struct Indexed {
  int width = 0, height = 0;
  std::array<Rgb8, 256> palette{};
  std::vector<uint8_t> index;  // top-down rows, width*height entries
};

// With dither, the error of each pixel is spread to its neighbours
// (Floyd-Steinberg, serpentine), so smooth gradients do not band; exact
// black stays exact black and takes no error.
Indexed quantize(const std::vector<Rgb8>& pixels, int width, int height, bool dither = false);

}  // namespace artgen
