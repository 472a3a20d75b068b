// Short strings: every text of the system is at most 255 characters of
// Windows-1250, one byte a character. Stored inline, so copying one never
// allocates (the animation copies lines on every tick). A character the code
// page lacks (from a verse file in UTF-8) is the byte '?', as a Windows-1250
// text path shows it, with its code point kept beside the bytes for a text
// path that can draw it.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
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

  // Characters the code page lacks keep their code points beside a '?';
  // U+FFFD stands for each byte that is not valid UTF-8. Cut to 255 characters.
  static ShortString FromCodePoints(std::u32string_view code_points);
  static ShortString FromUtf8(std::string_view utf8);
  std::string ToUtf8() const;
  // The character at `position` (from 1) as Unicode, foreign ones included.
  char32_t CodePointAt(int position) const;
  // True when a character is outside Windows-1250 (its byte reads '?').
  bool HasForeignCharacters() const { return code_points_ != nullptr; }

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
  ShortString& operator+=(const ShortString& more);
  ShortString& operator+=(const char* more) { return *this += std::string_view(more); }
  friend ShortString operator+(ShortString a, std::string_view b) { return a += b; }
  friend ShortString operator+(ShortString a, const char* b) { return a += b; }
  friend ShortString operator+(ShortString a, const ShortString& b) { return a += b; }
  bool operator==(const ShortString& other) const;
  bool operator==(std::string_view other) const { return View() == other; }
  bool operator==(const char* other) const { return View() == std::string_view(other); }

 private:
  // Drops code_points_ when every character is in the code page again.
  void KeepCodePointsOnlyIfForeign();

  uint8_t length_ = 0;
  char data_[MaxLength];
  // Every character's code point when one of them is foreign; null (the
  // usual case) when the bytes say it all. Shared, never changed once made.
  std::shared_ptr<const std::u32string> code_points_;
};

// The one pair of encoding functions. Bytes that Windows-1250 leaves undefined
// map to the C1 control of the same value, as Windows itself maps them.
char32_t Cp1250ToUnicode(uint8_t byte);
// 0 when the code page has no such character (U+0000 itself maps to 0 too).
uint8_t UnicodeToCp1250(char32_t code_point);

std::string Cp1250ToUtf8(std::string_view cp1250);
// Characters the code page lacks become '?'; invalid UTF-8 bytes too.
std::string Utf8ToCp1250(std::string_view utf8);
std::u32string Utf8ToCodePoints(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t code_point);

// The length of the well-formed UTF-8 sequence at s[i] (1 to 4), 0 when
// the byte there begins none (overlong forms, surrogates and code points
// above U+10FFFF included), -1 when s ends before the sequence could.
int Utf8SequenceLength(std::string_view s, size_t i);

}  // namespace kvelo
