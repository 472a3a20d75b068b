// Reading Windows bitmap files: uncompressed 8-bit palettized pictures (the
// stored pictures) and 24-bit ones, bottom-up or top-down.
#include <cstring>

#include "platform/bitmap.h"

namespace kvelo {
namespace {

// The top byte is made unsigned first: shifted as an int, 0x80 and above would reach the sign bit.
uint32_t Read32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool TBitmap::LoadFromBmp(std::span<const unsigned char> bytes, std::string* error) {
  const auto fail = [&](const char* reason) {
    if (error) *error = reason;
    return false;
  };
  // 54 bytes are the 14-byte file header and a 40-byte information header, so the fixed-offset
  // reads below stay inside the data.
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return fail("not a Windows bitmap");
  const unsigned char* b = bytes.data();
  const uint32_t pixel_offset = Read32(b + 10);
  const uint32_t header_size = Read32(b + 14);
  const int32_t width = static_cast<int32_t>(Read32(b + 18));
  int32_t height = static_cast<int32_t>(Read32(b + 22));
  const uint16_t bits = Read16(b + 28);
  const uint32_t compression = Read32(b + 30);
  uint32_t colours = Read32(b + 46);
  if (header_size < 40 || compression != 0) return fail("compressed bitmaps are not supported");
  if (bits != 8 && bits != 24) return fail("only 8-bit and 24-bit bitmaps are supported");
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return fail("bad bitmap size");
  // Rows are padded to whole 4-byte units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, 16 bytes.
  const size_t row_bytes = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  // Subtracting only after the first test keeps the unsigned difference from wrapping.
  if (pixel_offset > bytes.size() || bytes.size() - pixel_offset < row_bytes * height) return fail("truncated bitmap");

  std::vector<TColor> palette;
  if (bits == 8) {
    if (colours == 0 || colours > 256) colours = 256;
    const size_t palette_at = 14 + header_size;
    if (palette_at + colours * 4 > pixel_offset) return fail("truncated palette");
    for (uint32_t i = 0; i < colours; ++i) {
      const unsigned char* e = b + palette_at + i * 4;
      palette.push_back(MakeColor(e[2], e[1], e[0]));
    }
    // Filled up to 256 so that each possible pixel byte has an entry.
    palette.resize(256, clBlack);
  }

  // The last refusal is behind, so a failed load leaves the old picture as it was. Zero sizes keep
  // SetSize from returning early at an equal size, which after an attached surface would leave no
  // storage.
  external_ = nullptr;
  width_ = height_ = device_width_ = device_height_ = 0;
  scale_ = 1;
  SetSize(width, height);
  for (int y = 0; y < height; ++y) {
    const unsigned char* src = b + pixel_offset + row_bytes * (top_down ? y : height - 1 - y);
    uint32_t* dst = Row(y);
    for (int x = 0; x < width; ++x)
      dst[x] = bits == 8 ? palette[src[x]] : MakeColor(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
  }
  // Empty for a 24-bit file, which drops the palette of an earlier picture.
  palette_ = std::move(palette);
  return true;
}

}  // namespace kvelo
