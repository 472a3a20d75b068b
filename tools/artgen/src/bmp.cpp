// BMP serialisation, little-endian field by field so the output does not
// depend on struct packing or the host's byte order.
#include "bmp.hpp"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace artgen {
namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

}  // namespace

std::vector<uint8_t> encode_bmp8(const Indexed& image) {
  const uint32_t stride = (uint32_t(image.width) + 3u) & ~3u;
  const uint32_t pixel_bytes = stride * uint32_t(image.height);
  const uint32_t offset = 14 + 40 + 256 * 4;
  std::vector<uint8_t> b;
  b.reserve(offset + pixel_bytes);
  b.push_back('B');
  b.push_back('M');
  put32(b, offset + pixel_bytes);
  put32(b, 0);  // two reserved words
  put32(b, offset);
  put32(b, 40);
  put32(b, uint32_t(image.width));
  put32(b, uint32_t(image.height));  // positive: rows stored bottom-up
  put16(b, 1);                       // planes
  put16(b, 8);                       // bits per pixel
  put32(b, 0);                       // BI_RGB
  put32(b, pixel_bytes);
  put32(b, 2835);  // 72 dpi, in pixels per metre
  put32(b, 2835);
  put32(b, 256);
  put32(b, 0);
  for (const Rgb8& c : image.palette) {
    b.push_back(c.b);
    b.push_back(c.g);
    b.push_back(c.r);
    b.push_back(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* src = image.index.data() + size_t(y) * size_t(image.width);
    b.insert(b.end(), src, src + image.width);
    b.insert(b.end(), stride - uint32_t(image.width), 0);
  }
  return b;
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace artgen
