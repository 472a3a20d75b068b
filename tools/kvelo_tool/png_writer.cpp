// libpng's own error and warning printers are replaced: a failed write is
// one line from the caller, with the system's reason, and nothing else.
#include "tools/kvelo_tool/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"

namespace kvelo {
namespace {

struct PngFailure {
  std::string Message;  // libpng's own words
  int ErrorNumber = 0;  // errno when it failed: the write's reason
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  failure->ErrorNumber = errno;
  failure->Message = message ? message : "";
  png_longjmp(png, 1);
}

// What libpng warns about is how we call it, which is fixed.
void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool WritePng(const TBitmap& bitmap, const std::string& path, std::string* error) {
  if (bitmap.DeviceWidth() <= 0 || bitmap.DeviceHeight() <= 0) {
    *error = "nothing to write: the picture is empty";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  PngFailure failure;
  errno = 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<unsigned char> row(static_cast<size_t>(bitmap.DeviceWidth()) * 3);
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    *error =
        "cannot write " + path + ": " +
        (failure.ErrorNumber ? std::strerror(failure.ErrorNumber) : "cannot write the PNG (" + failure.Message + ")");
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
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace kvelo
