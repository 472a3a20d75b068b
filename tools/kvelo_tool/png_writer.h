// Writing a bitmap as a PNG file (libpng).
#pragma once
#include <string>

namespace kvelo {

class TBitmap;

// False, with the reason, when the file cannot be written.
bool WritePng(const TBitmap& bitmap, const std::string& path, std::string* error);

}  // namespace kvelo
