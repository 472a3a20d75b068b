// Short strings: every text of the system is at most 255 bytes of
// Windows-1250, one byte a character. Stored inline, so copying one never
// allocates (the animation copies lines on every tick).
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kvelo {

class ShortString {
 public:
  static constexpr int MaxLength = 255;

  ShortString() = default;
  // Bytes in Windows-1250; a longer text is cut to its first 255 bytes.
  ShortString(std::string_view cp1250);  // NOLINT: implicit like a Pascal literal
  ShortString(const char* cp1250) : ShortString(std::string_view(cp1250)) {}

  // Converts UTF-8 to Windows-1250; characters the code page lacks become '?'.
  static ShortString FromUtf8(std::string_view utf8);
  std::string ToUtf8() const;

  int Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  // Characters are numbered from 1, as the saver's rules count them.
  char At(int position) const { return data_[position - 1]; }
  std::string_view View() const { return {data_, length_}; }
  const char* Data() const { return data_; }

  // The first `count` characters (all of them when count exceeds the length).
  ShortString Left(int count) const;
  // The characters after `position` (position 0 gives the whole string).
  ShortString After(int position) const;
  // Position (from 1) of the first `c`, 0 when there is none.
  int Find(char c) const;

  ShortString& operator+=(std::string_view more);
  friend ShortString operator+(ShortString a, std::string_view b) { return a += b; }
  friend ShortString operator+(ShortString a, const ShortString& b) { return a += b.View(); }
  bool operator==(const ShortString& other) const { return View() == other.View(); }
  bool operator==(std::string_view other) const { return View() == other; }
  bool operator==(const char* other) const { return View() == std::string_view(other); }

 private:
  uint8_t length_ = 0;
  char data_[MaxLength];
};

// The one pair of encoding functions. Bytes that Windows-1250 leaves undefined
// map to the C1 control of the same value, as Windows itself maps them.
char32_t Cp1250ToUnicode(uint8_t byte);
// 0 when the code page has no such character (U+0000 itself maps to 0 too).
uint8_t UnicodeToCp1250(char32_t code_point);

std::string Cp1250ToUtf8(std::string_view cp1250);
// Characters the code page lacks become '?'; invalid UTF-8 bytes too.
std::string Utf8ToCp1250(std::string_view utf8);

}  // namespace kvelo
