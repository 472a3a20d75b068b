#include "platform/text_file.h"

#include <algorithm>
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

void TextFile::Open(FileHandle file) {
  Close();
  failed_ = false;
  position_ = filled_ = 0;
  file_ = file.release();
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
  size_t length = 0;
  full_length_ = 0;
  // The buffer is searched for the line's end rather than read byte by byte:
  // the saver reads the verse file inside a timer tick.
  while (Peek() >= 0) {
    const unsigned char* begin = buffer_ + position_;
    const size_t available = filled_ - position_;
    const auto* cr = static_cast<const unsigned char*>(std::memchr(begin, kCarriageReturn, available));
    const size_t before_cr = cr ? static_cast<size_t>(cr - begin) : available;
    const auto* ctrl_z = static_cast<const unsigned char*>(std::memchr(begin, kCtrlZ, before_cr));
    const size_t n = ctrl_z ? static_cast<size_t>(ctrl_z - begin) : before_cr;
    const size_t kept = std::min(n, static_cast<size_t>(ShortString::MaxLength) - length);
    std::memcpy(text + length, begin, kept);
    length += kept;
    full_length_ += n;
    position_ += n;
    if (ctrl_z) break;  // left in place: Eof() sees it
    if (cr) {
      Advance();
      if (Peek() == kLineFeed) Advance();
      break;
    }
  }
  line = ShortString(std::string_view(text, length));
  return !failed_;
}

void TextFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace kvelo
