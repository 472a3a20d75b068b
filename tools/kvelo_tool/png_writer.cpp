#include "tools/kvelo_tool/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"

namespace kvelo {

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string* error) {
  if (bitmap.DeviceWidth() <= 0 || bitmap.DeviceHeight() <= 0) {
    *error = "nothing to write: the picture is empty";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<unsigned char> row(static_cast<size_t>(bitmap.DeviceWidth()) * 3);
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    *error = path + ": cannot write the PNG";
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, bitmap.DeviceWidth(), bitmap.DeviceHeight(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.DeviceHeight(); ++y) {
    const uint32_t* src = bitmap.Row(y);
    for (int x = 0; x < bitmap.DeviceWidth(); ++x) {
      row[3 * x] = static_cast<unsigned char>(RedOf(src[x]));
      row[3 * x + 1] = static_cast<unsigned char>(GreenOf(src[x]));
      row[3 * x + 2] = static_cast<unsigned char>(BlueOf(src[x]));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  const bool ok = std::fflush(file) == 0;
  if (std::fclose(file) != 0 || !ok) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace kvelo
