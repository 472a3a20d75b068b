#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kvelo {
namespace {

constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kCtrlZ = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool TextFile::Open(const std::string& path, std::string* error) {
  // Opened as every file of ours is (see OpenRegularFile): a FIFO or a
  // device under the name is refused, never waited on.
  OpenedFile opened = OpenRegularFile(path, UINT64_MAX);
  if (!opened.File) {
    Close();
    if (error) *error = std::move(opened.Reason);
    return false;
  }
  Open(std::move(opened.File));
  if (failed_) {
    if (error) *error = std::strerror(errno ? errno : EIO);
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
  size_t carried = 0;          // the start of a sequence that the last read cut off
  int64_t offset = 0;          // of buffer_[0] in the file
  int64_t first_invalid = -1;  // offset of the first byte that is not UTF-8
  bool first = true, ended = false;
  while (!ended) {
    errno = 0;
    const size_t n = std::fread(buffer_ + carried, 1, sizeof buffer_ - carried, file_);
    if (n == 0 && std::ferror(file_)) {
      failed_ = true;
      return;
    }
    const bool last = n == 0;
    size_t size = carried + n;
    // Nothing after a Ctrl-Z is read, so nothing after it counts.
    if (const void* z = std::memchr(buffer_ + carried, kCtrlZ, n)) {
      size = static_cast<size_t>(static_cast<const unsigned char*>(z) - buffer_);
      ended = true;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_), size);
    size_t i = 0;
    if (first && bytes.starts_with(kByteOrderMark)) {
      e.ByteOrderMark = true;
      i = kByteOrderMark.size();
    }
    first = false;
    while (i < size) {
      // Runs of ASCII, eight bytes at a time.
      uint64_t eight;
      if (i + 8 <= size && (std::memcpy(&eight, buffer_ + i, 8), (eight & 0x8080808080808080ull) == 0)) {
        i += 8;
        continue;
      }
      if (buffer_[i] < 0x80) {
        ++i;
        continue;
      }
      const int length = Utf8SequenceLength(bytes, i);
      if (length < 0 && !last && !ended) break;  // the rest of it comes with the next read
      if (length <= 0) {
        if (e.InvalidUtf8Bytes++ == 0) first_invalid = offset + static_cast<int64_t>(i);
        ++i;
        continue;
      }
      ++e.MultiByteCharacters;
      i += static_cast<size_t>(length);
    }
    if (last || ended) break;
    carried = size - i;
    std::memmove(buffer_, buffer_ + i, carried);
    offset += static_cast<int64_t>(i);
  }
  const bool utf8 = e.ByteOrderMark || (e.InvalidUtf8Bytes == 0 && e.MultiByteCharacters > 0);
  e.Encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1250;
  std::clearerr(file_);
  if (std::fseek(file_, 0, SEEK_SET) != 0) {
    failed_ = true;
    return;
  }
  if (first_invalid >= 0) e.FirstInvalidUtf8Line = LineAt(first_invalid);
  if (e.ByteOrderMark) {
    // The file may have changed since: skip the mark only where it still is.
    for (const char c : kByteOrderMark)
      if (Peek() == static_cast<unsigned char>(c)) Advance();
  }
}

int TextFile::LineAt(int64_t offset) {
  int line = 1;
  bool after_cr = false;
  for (int64_t at = 0; at < offset; ++at) {
    const int c = Peek();
    if (c < 0) break;
    Advance();
    if (c == kCarriageReturn || (c == kLineFeed && !after_cr)) ++line;
    after_cr = c == kCarriageReturn;
  }
  position_ = filled_ = 0;
  std::clearerr(file_);
  if (std::fseek(file_, 0, SEEK_SET) != 0) failed_ = true;
  return line;
}

const unsigned char* TextFile::NextInBuffer(size_t& next, unsigned char byte) {
  // Found once and kept until passed: a file with no CR (or no LF) at all
  // would otherwise be searched to the buffer's end for every line.
  if (next < position_ || next > filled_) {
    const void* found = std::memchr(buffer_ + position_, byte, filled_ - position_);
    next = found ? static_cast<size_t>(static_cast<const unsigned char*>(found) - buffer_) : filled_;
  }
  return buffer_ + next;
}

int TextFile::Peek() {
  if (position_ < filled_) return buffer_[position_];
  if (!file_ || failed_) return -1;
  filled_ = std::fread(buffer_, 1, sizeof buffer_, file_);
  position_ = 0;
  next_cr_ = next_lf_ = kNotSearched;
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
    const unsigned char* stop = std::min(NextInBuffer(next_cr_, kCarriageReturn), NextInBuffer(next_lf_, kLineFeed));
    if (const void* z = std::memchr(begin, kCtrlZ, static_cast<size_t>(stop - begin)))
      stop = static_cast<const unsigned char*>(z);
    const size_t n = static_cast<size_t>(stop - begin);
    const size_t kept = std::min(n, room - length);
    std::memcpy(text + length, begin, kept);
    length += kept;
    full_length_ +=
        utf8 ? static_cast<size_t>(std::count_if(begin, stop, [](unsigned char b) { return (b & 0xC0) != 0x80; })) : n;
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
