// The one place that describes our pixel layout to GDI.
#include "platform/win32/top_down_dib.h"

namespace kvelo {

HBITMAP CreateTopDownDib(HDC dc, int width, int height, uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: the first row is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;  // B, G, R, unused: a 0x00RRGGBB word
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  if (bitmap) *bits = static_cast<uint32_t*>(memory);
  return bitmap;
}

}  // namespace kvelo
