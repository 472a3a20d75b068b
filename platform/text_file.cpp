#include "platform/text_file.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kvelo {
namespace {

constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kCtrlZ = 26;

std::FILE* OpenForReading(const std::string& path) {
#ifdef _WIN32
  const int n = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<size_t>(n > 0 ? n : 1), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), n);
  return _wfopen(wide.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

bool TextFile::Open(const std::string& path, std::string* error) {
  Close();
  failed_ = false;
  position_ = filled_ = 0;
  file_ = OpenForReading(path);
  if (!file_) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  // A directory opens on POSIX but cannot be read: find out now.
  if (Peek() < 0 && failed_) {
    if (error) *error = std::strerror(EISDIR);
    Close();
    return false;
  }
  return true;
}

int TextFile::Peek() {
  if (position_ < filled_) return buffer_[position_];
  if (!file_ || failed_) return -1;
  filled_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  if (filled_ == 0) {
    if (std::ferror(file_)) failed_ = true;
    return -1;
  }
  return buffer_[0];
}

bool TextFile::Eof() {
  const int next = Peek();
  return next < 0 || next == kCtrlZ;
}

bool TextFile::ReadLine(ShortString& line) {
  char text[ShortString::MaxLength];
  int length = 0;
  full_length_ = 0;
  for (;;) {
    const int c = Peek();
    if (c < 0 || c == kCtrlZ) break;
    Advance();
    if (c == kCarriageReturn) {
      if (Peek() == kLineFeed) Advance();
      break;
    }
    if (length < ShortString::MaxLength) text[length++] = static_cast<char>(c);
    ++full_length_;
  }
  line = ShortString(std::string_view(text, static_cast<size_t>(length)));
  return !failed_;
}

void TextFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace kvelo
