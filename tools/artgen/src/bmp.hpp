// Writes an 8-bit palettized, uncompressed Windows BMP: file header,
// 40-byte info header, 256-entry palette, bottom-up rows padded to 4 bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "quantize.hpp"

namespace artgen {

std::vector<uint8_t> encode_bmp8(const Indexed& image);
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace artgen
