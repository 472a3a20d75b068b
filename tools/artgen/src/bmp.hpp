// Writes an 8-bit palettized, uncompressed Windows BMP: file header,
// 40-byte info header, 256-entry palette, bottom-up rows padded to 4 bytes.
#pragma once
#include <string>

#include "quantize.hpp"

namespace artgen {

void write_bmp8(const std::string& path, const Indexed& image);

}  // namespace artgen
