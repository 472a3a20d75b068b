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
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
  // A directory opens on POSIX but cannot be read: the first pass finds out.
  FindEncoding();
  if (failed_) {
    if (error) *error = std::strerror(errno ? errno : EISDIR);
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
  if (file_) FindEncoding();
}

void TextFile::FindEncoding() {
  encoding_ = {};
  line_ends_ = {};
  TextFileEncoding& e = encoding_;
  size_t carried = 0;  // the start of a sequence that the last read cut off
  int line = 1;
  bool after_cr = false, first = true, ended = false;
  while (!ended) {
    errno = 0;
    const size_t n = std::fread(buffer_ + carried, 1, sizeof buffer_ - carried, file_);
    if (n == 0 && std::ferror(file_)) {
      failed_ = true;
      return;
    }
    const bool last = n == 0;
    const size_t size = carried + n;
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_), size);
    size_t i = 0;
    if (first && bytes.starts_with(kByteOrderMark)) {
      e.ByteOrderMark = true;
      i = kByteOrderMark.size();
    }
    first = false;
    while (i < size) {
      const unsigned char b = buffer_[i];
      if (b == kCtrlZ) {
        ended = true;
        break;
      }
      if (b == kCarriageReturn || b == kLineFeed) {
        if (b == kCarriageReturn || !after_cr) ++line;
        after_cr = b == kCarriageReturn;
        ++i;
        continue;
      }
      after_cr = false;
      if (b < 0x80) {
        ++i;
        continue;
      }
      const int length = Utf8SequenceLength(bytes, i);
      if (length < 0 && !last) break;  // the rest of it comes with the next read
      if (length <= 0) {
        if (e.InvalidUtf8Bytes++ == 0) e.FirstInvalidUtf8Line = line;
        ++i;
        continue;
      }
      ++e.MultiByteCharacters;
      i += static_cast<size_t>(length);
    }
    if (last) break;
    carried = size - i;
    if (!ended) std::memmove(buffer_, buffer_ + i, carried);
  }
  const bool utf8 = e.ByteOrderMark || (e.InvalidUtf8Bytes == 0 && e.MultiByteCharacters > 0);
  e.Encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1250;
  std::clearerr(file_);
  if (std::fseek(file_, 0, SEEK_SET) != 0) {
    failed_ = true;
    return;
  }
  if (e.ByteOrderMark) {
    // The file may have changed since: skip the mark only where it still is.
    for (const char c : kByteOrderMark)
      if (Peek() == static_cast<unsigned char>(c)) Advance();
  }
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
  // A character of UTF-8 takes up to four bytes: this many hold the first 255.
  constexpr size_t kUtf8Bytes = 4 * ShortString::MaxLength;
  char text[kUtf8Bytes];
  const bool utf8 = encoding_.Encoding == TextEncoding::Utf8;
  const size_t room = utf8 ? kUtf8Bytes : ShortString::MaxLength;
  size_t length = 0;
  full_length_ = 0;
  // The buffer is searched for the line's end rather than read byte by
  // byte through Peek: the saver reads the verse file inside a timer tick.
  while (Peek() >= 0) {
    const unsigned char* begin = buffer_ + position_;
    const unsigned char* const end = buffer_ + filled_;
    const unsigned char* stop = begin;
    while (stop < end && *stop != kCarriageReturn && *stop != kLineFeed && *stop != kCtrlZ) ++stop;
    const size_t n = static_cast<size_t>(stop - begin);
    const size_t kept = std::min(n, room - length);
    std::memcpy(text + length, begin, kept);
    length += kept;
    full_length_ += utf8 ? static_cast<size_t>(std::count_if(begin, stop, [](unsigned char b) { return (b & 0xC0) != 0x80; })) : n;
    position_ += n;
    if (stop == end) continue;
    const unsigned char ending = *stop;
    if (ending == kCtrlZ) break;  // left in place: Eof() sees it
    Advance();
    if (ending == kLineFeed) {
      ++line_ends_.Lf;
    } else if (Peek() == kLineFeed) {
      Advance();
      ++line_ends_.CrLf;
    } else {
      ++line_ends_.Cr;
    }
    break;
  }
  const std::string_view bytes(text, length);
  line = utf8 ? ShortString::FromUtf8(bytes) : ShortString(bytes);
  return !failed_;
}

void TextFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace kvelo
