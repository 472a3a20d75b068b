// A 32-bit DIB section with its rows top-down: each pixel a 0x00RRGGBB
// word, the layout our bitmaps use, so rows copy straight in and out.
#pragma once
#include <windows.h>

#include <cstdint>

namespace kvelo {

// Null (and `*bits` untouched) when Windows cannot make it.
HBITMAP CreateTopDownDib(HDC dc, int width, int height, uint32_t** bits);

}  // namespace kvelo
